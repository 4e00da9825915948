#pragma once
// Counts the live holders of each sprite-sheet texture, so that a sheet stays
// loaded only while some screen needs it: the last holder of an image to go
// removes the sheet's frames from the sprite-frame cache and the texture from
// the texture cache. Made and destroyed on the GL thread; the count is locked.
//
// Use: one holder per loader (AsyncImageLoader makes its own).

#include <map>
#include <mutex>
#include <string>

class AsyncImageHolder {
public:
    // One more holder of the image; the sheet is the frame list drawn from it.
    AsyncImageHolder(const std::string& imageFile, const std::string& sheetFile);
    // One fewer; the last one unloads the sheet and the texture.
    ~AsyncImageHolder();

    AsyncImageHolder(const AsyncImageHolder&) = delete;
    AsyncImageHolder& operator=(const AsyncImageHolder&) = delete;

    // The live holders of an image; 0 for one never held.
    static int getHolderCount(const std::string& imageFile);

private:
    std::string imageFile_;
    std::string sheetFile_;

    // Image file -> live holders.
    static std::map<std::string, int> _holderCounts;
    static std::recursive_mutex _mutex;
};
