#pragma once
// The city stage over the sample account: its tables, texts and player loaded,
// and its answers at hand for what the screens ask.

#include <string>

#include "EveryScreen.h"
#include "VillageStage.h"

namespace village_test {

class SampleCityStage : public VillageStage {
protected:
    void SetUp() override {
        VillageStage::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        ASSERT_TRUE(every_screen::loadSample(assetsFolder(), sample, error)) << error;
    }

    every_screen::SampleAnswers sample;
};

}  // namespace village_test
