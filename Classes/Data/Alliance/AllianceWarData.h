#pragma once
// Stand-in for one alliance war record: only the war's id that the war
// windows keep. The record comes with the alliance data.

class AllianceWarData {
public:
    AllianceWarData() = default;
    explicit AllianceWarData(int id) : id_(id) {}

    int getId() const { return id_; }

private:
    int id_ = 0;
};
