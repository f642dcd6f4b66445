// Every test starts from a clean platform: no reports, nothing left over from the last test.
#pragma once

#include <orvanes2_testing/usuario_guion.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orv2_testing {

// Before each test, everything a test can set is put back: no assertion report (and reports
// printed), no suppression variable (VEMOTEST, VEMO_NO_MOSTRAR_DIALOGOS, ENPRUEBA_HE_2013), an
// empty message log, an empty settings store in memory that allows asking, the default
// language, the hourglass hidden, the toolkit's counters from zero, the default font height and
// size, the pointer at 0, 0 and readable, no request to open a file recorded, no drive mapped,
// the real program path, no existence test recorded, the default program and export folders,
// no output file names remembered, the launch recorder as the launcher (no test starts a
// program), no identifier prefix for the typed dialogs, the default reporter, an empty
// clipboard, and a new empty scratch folder, which also holds the configuration root. Each test
// gets a fresh scripted user: any dialog it shows must be expected (`usuario`). After it, the test
// fails if it expected dialogs and never checked them, left a dialog alive (each is destroyed
// then), or left an assertion report it did not take; the scratch folder is removed.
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
    void pon_a_cero();

    std::filesystem::path carpeta_temporal_;
    std::vector<uint64_t> dialogos_previos_;  // alive when the test began: not its own
};

}  // namespace orv2_testing
