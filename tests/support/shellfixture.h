#pragma once

#include "shell/sp_public_unit.h"
#include "support/fixture.h"

// A fresh program folder, with the shared records emptied before and after the test.
class ShellTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        resetSharedRecords();
    }
    void TearDown() override {
        resetSharedRecords();
        HomeTest::TearDown();
    }
};
