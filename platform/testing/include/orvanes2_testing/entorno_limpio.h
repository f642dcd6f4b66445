// Every test starts from a clean platform: no reports, nothing left over from the last test.
#pragma once

#include <orvanes2_testing/usuario_guion.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orv2_testing {

// Before each test: no assertion report, no suppression variable (VEMOTEST,
// VEMO_NO_MOSTRAR_DIALOGOS, ENPRUEBA_HE_2013), an empty message log, an empty settings store
// in memory, and a new empty scratch folder. After it: fails the test if the assertion
// service recorded a report that the test did not take, and removes the scratch folder.
// Each test gets a fresh scripted user: any dialog it shows must be expected (`usuario`).
class EntornoLimpio : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Takes the reports recorded so far (their condition texts) and clears the record.
    std::vector<std::string> toma_informes();
    // The test's own folder for files, under $ORV2_TEST_TMP (else the system's temporary
    // folder); it exists and is empty when the test starts.
    const std::filesystem::path &carpeta_temporal() const { return carpeta_temporal_; }

    UsuarioGuion usuario;

private:
    std::filesystem::path carpeta_temporal_;
};

}  // namespace orv2_testing
