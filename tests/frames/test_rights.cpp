#include "frames/rights.h"
#include "support/logintest.h"

#include <gtest/gtest.h>

namespace {

struct RightCase {
    const char* number;
    const char* rights;
    const char* code;
    bool held;
};

class RightsTest : public ::testing::TestWithParam<RightCase> {};

TEST_P(RightsTest, ReadsTheStateDigitAfterTheCode) {
    const RightCase& c = GetParam();
    EXPECT_EQ(frames::HasRight(QString::fromUtf8(c.number), QString::fromUtf8(c.rights), QString::fromUtf8(c.code)),
              c.held);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RightsTest,
    ::testing::Values(RightCase{"00001", "04a2f2k1z_1/", "04a2f2k1z", false},
                      RightCase{"00001", "04a2f2k1z_2/", "04a2f2k1z", true},
                      RightCase{"00001", "04a2f2k1z_3/", "04a2f2k1z", true},
                      RightCase{"00001", "04a2f2k2z_2/", "04a2f2k1z", false},
                      RightCase{"00001", "", "04a2f2k1z", false},
                      RightCase{"00001", "04a2f2k2z_2/04a2f2k1z", "04a2f2k1z", false},
                      RightCase{"00001", "04a2f2k2z_2/04a2f2k1z_", "04a2f2k1z", false},
                      RightCase{"00001", "04a2f2k2z_1/04a2f2k1z_2/", "04a2f2k1z", true},
                      RightCase{"00001", "04a2f2k1z_2/", "", false},
                      RightCase{"00000", "", "04a2f2k1z", true},
                      RightCase{"00000", "04a2f2k1z_1/", "04a2f2k1z", true}));

class LoggedInRightsTest : public LoggedInTest {};

TEST_F(LoggedInRightsTest, UsesTheLoggedInOperator) {
    EXPECT_TRUE(frames::HasRight(QStringLiteral("04a3f2k1z")));
    login(QStringLiteral("00007"), QStringLiteral("张三"), QStringLiteral("04a3f2k1z_1/04a3f2k2z_2/"), 3);
    EXPECT_FALSE(frames::HasRight(QStringLiteral("04a3f2k1z")));
    EXPECT_TRUE(frames::HasRight(QStringLiteral("04a3f2k2z")));
    EXPECT_EQ(QuantityMask(), QStringLiteral("0.###"));
    EXPECT_EQ(sp_user.czyxm, QStringLiteral("张三"));
}

TEST_F(LoggedInRightsTest, MasksOfTwoPlaces) {
    EXPECT_EQ(QuantityMask(), QStringLiteral("0.##"));
    EXPECT_EQ(PriceMask(), QStringLiteral("0.##"));
    EXPECT_EQ(AmountMask(), QStringLiteral("0.##"));
}

} // namespace
