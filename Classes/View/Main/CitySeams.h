#pragma once
// Calls of the city view into classes that are still growing: each runs the
// class's own operation where it has it, and the stated fallback until then.
// GL thread only.

#include <functional>
#include <type_traits>
#include <utility>

namespace city_seam {

// AudioController::triggerBuilidngAuidoEffect(type); silent without it.
template <typename Audio, typename = void>
struct BuildingSound {
    static void play(Audio&, int) {}
};
template <typename Audio>
struct BuildingSound<Audio, std::void_t<decltype(std::declval<Audio&>().triggerBuilidngAuidoEffect(0))>> {
    static void play(Audio& audio, int type) { audio.triggerBuilidngAuidoEffect(type); }
};

// NewAlliancePopupLayer::showUseItemConfirm(item id, action); false
// without it, so the caller shows its own confirmation.
template <typename Popup, typename = void>
struct UseItemConfirm {
    static bool show(int, const std::function<void()>&) { return false; }
};
template <typename Popup>
struct UseItemConfirm<Popup, std::void_t<decltype(Popup::showUseItemConfirm(0, std::function<void()>()))>> {
    static bool show(int itemId, const std::function<void()>& action) {
        Popup::showUseItemConfirm(itemId, action);
        return true;
    }
};

}  // namespace city_seam
