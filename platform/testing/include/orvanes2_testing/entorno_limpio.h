// Every test starts from a clean platform: no reports, nothing left over from the last test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv2_testing {

// Clears the platform's recorded state before each test; after it, fails the test if the
// assertion service recorded a report that the test did not clear on purpose.
class EntornoLimpio : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Takes the reports recorded so far (their condition texts) and clears the record.
    std::vector<std::string> toma_informes();
};

}  // namespace orv2_testing
