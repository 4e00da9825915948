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
        // The login as the server fills it at the sample world's moment: its
        // times run from there, and its stamp sets the game's now to it.
        sample.deliverFromLogin("ejzh");
        every_screen::SampleAnswers::stillFrames(2);
        // Past the new-user tutorial still, as the city stage put it.
        if (GameUser::getInstance()->getGeneral() != nullptr) GameUser::getInstance()->getGeneral()->setLevel(30);
    }

    every_screen::SampleAnswers sample;
};

}  // namespace village_test
