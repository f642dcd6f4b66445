/*
 * Checks the store that remembers, by identifier, the answers to "do not show again". It works in
 * memory until gesaviso_usa_fichero names a file; from then on a stored answer is also merged into
 * that file. Tests imitate a restart by calling gesaviso_reinicia, which forgets the answers and
 * the file, and then naming the file again. Damaged, unreadable or unwritable files must leave a
 * report and never cost an answer already given.
 */
#include <plataforma/gesaviso.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/asercion.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The helpers look at the store from both sides: contenido reads the raw bytes of the file, while
// valor asks the store itself and drops the flag that says whether the user may be asked.
class GesavisoTest : public orv2_testing::EntornoLimpio {
protected:
    std::string ruta() const { return (carpeta_temporal() / "avisos.txt").string(); }
    std::string contenido() const
    {
        std::ifstream fichero(ruta(), std::ios::binary);
        std::stringstream texto;
        texto << fichero.rdbuf();
        return texto.str();
    }
    VOBOOL valor(const char *id)
    {
        VOBOOL pregunta = FALSO;
        return gesaviso_dame_valor_de_no_volver_a_mostrar(id, &pregunta);
    }
};

TEST_F(GesavisoTest, AnswersAreKeptByIdentifierInMemory)
{
    VOBOOL pregunta = FALSO;
    EXPECT_EQ(gesaviso_dame_valor_de_no_volver_a_mostrar("presentacion", &pregunta), FALSO);
    // An unknown identifier reads as FALSO, the same as a stored FALSO, and the user may be asked.
    EXPECT_EQ(pregunta, CIERTO);
    gesaviso_graba_valor_de_no_volver_a_mostrar("presentacion", CIERTO);
    gesaviso_graba_valor_de_no_volver_a_mostrar("otro", 7);  // stored unchanged
    EXPECT_EQ(valor("presentacion"), CIERTO);
    EXPECT_EQ(valor("otro"), 7);
    // Identifiers are compared with their case.
    EXPECT_EQ(valor("Presentacion"), FALSO);
    gesaviso_graba_valor_de_no_volver_a_mostrar("presentacion", FALSO);
    EXPECT_EQ(valor("presentacion"), FALSO);

    gesaviso_set_permite_preguntar(FALSO);
    pregunta = CIERTO;
    // Forbidding questions changes only the flag; the stored answer is still given.
    EXPECT_EQ(gesaviso_dame_valor_de_no_volver_a_mostrar("otro", &pregunta), 7);
    EXPECT_EQ(pregunta, FALSO);
    EXPECT_EQ(std::filesystem::is_empty(carpeta_temporal()), true);  // no file unless asked
}

TEST_F(GesavisoTest, AnswersInAFileAreReadBackAfterARestart)
{
    // Identifiers that would break a line or a path stay plain keys.
    const char *raros[] = {"../../etc/passwd", "linea\nsalto", "con blanco y %", "a/b\\c", "\321and\372", ""};
    gesaviso_usa_fichero(ruta().c_str());
    gesaviso_graba_valor_de_no_volver_a_mostrar("presentacion", CIERTO);
    for (const char *id : raros)
        gesaviso_graba_valor_de_no_volver_a_mostrar(id, 3);
    gesaviso_graba_valor_de_no_volver_a_mostrar("negativo", -2);

    // Stands for the end of the process: what is read after the file is named again can only have
    // come from disk.
    gesaviso_reinicia();
    EXPECT_EQ(valor("presentacion"), FALSO);  // memory is empty again
    gesaviso_usa_fichero(ruta().c_str());
    EXPECT_EQ(valor("presentacion"), CIERTO);
    EXPECT_EQ(valor("negativo"), -2);
    // These identifiers include bytes that are not valid UTF-8 and the empty text, which is a key
    // like the others.
    for (const char *id : raros)
        EXPECT_EQ(valor(id), 3) << id;
    // The only file made is the one named.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_temporal()),
                            std::filesystem::directory_iterator()),
              1);
    // A line holds the value, one blank and the identifier. Bytes that would break this form are
    // written as % and two hex digits, so the line feed in the identifier becomes %0A.
    EXPECT_NE(contenido().find("1 presentacion\n"), std::string::npos);
    EXPECT_NE(contenido().find("3 linea%0Asalto\n"), std::string::npos);
}

TEST_F(GesavisoTest, BrokenLinesAreReportedAndKeptAndAMissingFileStartsEmpty)
{
    gesaviso_graba_valor_de_no_volver_a_mostrar("en_memoria", CIERTO);
    gesaviso_usa_fichero(ruta().c_str());  // not there yet: no answers
    // Naming a file replaces the answers held in memory, even when that file does not exist yet.
    EXPECT_EQ(valor("en_memoria"), FALSO);

    // Each line breaks one rule: a value that is not a number, no identifier, a value out of
    // range, an escape cut short, and an escape whose digits are not hexadecimal.
    const std::string rotas = "x malo\n"
                              "1\n"
                              "99999 grande\n"
                              "1 corto%4\n"
                              "1 con%ZZhex\n";
    // The blank line and the missing final line feed are deliberate: neither may stop "ultimo"
    // from being read.
    std::ofstream(ruta(), std::ios::binary) << "1 bueno\n" << rotas << "0 otro\n\n1 ultimo";
    gesaviso_usa_fichero(ruta().c_str());
    // One report covers the five broken lines together.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"lineas_legibles"});
    EXPECT_EQ(valor("bueno"), CIERTO);
    EXPECT_EQ(valor("ultimo"), CIERTO);
    EXPECT_EQ(valor("otro"), FALSO);
    for (const char *id : {"malo", "grande", "corto%4", "corto", "con%ZZhex"})
        EXPECT_EQ(valor(id), FALSO) << id;

    // A rewrite keeps what it could not read, as it stands.
    gesaviso_graba_valor_de_no_volver_a_mostrar("nuevo", CIERTO);
    // Readable answers come first, ordered by identifier, so "nuevo" lands before "otro" although
    // it was stored last. The blank line disappears and the broken lines follow in their old
    // order.
    EXPECT_EQ(contenido(), "1 bueno\n1 nuevo\n0 otro\n1 ultimo\n" + rotas);

    gesaviso_usa_fichero(nullptr);  // back to memory: answers stay, the file no longer changes
    gesaviso_graba_valor_de_no_volver_a_mostrar("solo_memoria", CIERTO);
    EXPECT_EQ(valor("bueno"), CIERTO);
    EXPECT_EQ(contenido().find("solo_memoria"), std::string::npos);
}

// Something at the path that cannot be read: what it holds cannot be merged, so it is
// reported and left as it is, and the answer stays in memory.
TEST_F(GesavisoTest, AFileThereButUnreadableIsReportedAndNeverReplaced)
{
    // The loop calls crea before the store touches the path and intacto afterwards; both work on
    // the same path, so the cases cannot overlap.
    struct Caso {
        const char *nombre;
        std::function<bool()> crea;  // false: the case cannot be made here
        std::function<bool()> intacto;
    };
    const Caso casos[] = {
        {"a folder", [&] { return std::filesystem::create_directory(ruta()); },
         [&] { return std::filesystem::is_directory(ruta()); }},
        {"a pipe", [&] { return mkfifo(ruta().c_str(), 0600) == 0; },
         [&] { return std::filesystem::is_fifo(ruta()); }},
        {"a file without read permission",
         [&] {
             std::ofstream(ruta(), std::ios::binary) << "1 guardado\n";
             // Write permission alone remains, so a store that did not need to read first could
             // overwrite the file; the test requires that it does not.
             chmod(ruta().c_str(), 0200);
             return geteuid() != 0;  // the superuser reads it all the same
         },
         [&] {
             // Read permission has to return before contenido can look inside.
             chmod(ruta().c_str(), 0600);
             return contenido() == "1 guardado\n";
         }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Clears what the previous case left, be it folder, pipe or file; a path that is not there
        // is no error.
        std::filesystem::remove_all(ruta());
        if (!caso.crea())
            continue;
        gesaviso_usa_fichero(ruta().c_str());
        gesaviso_graba_valor_de_no_volver_a_mostrar("dlg", CIERTO);
        // The first report comes from naming the file, the second from storing, which tries to
        // read the file again before writing.
        EXPECT_EQ(toma_informes(), (std::vector<std::string>{"fichero_legible", "fichero_legible"}));
        EXPECT_EQ(valor("dlg"), CIERTO);
        EXPECT_TRUE(caso.intacto());
        gesaviso_reinicia();
    }
}

// Two host processes share one file: each store merges what the other stored since, so no
// answer is lost, whether they store one after the other or at the same time.
TEST_F(GesavisoTest, TwoProcessesSharingTheFileLoseNoAnswer)
{
    // Runs `trabajo` in a child process with a store of its own; true when it ended well.
    auto en_otro_proceso = [this](const std::function<void()> &trabajo) {
        pid_t hijo = fork();
        if (hijo == 0) {
            // The child starts with a copy of the parent's store. Resetting it and naming the file
            // again makes it behave like a separate host that knows only what is on disk.
            gesaviso_reinicia();
            gesaviso_usa_fichero(ruta().c_str());
            trabajo();
            // Leaves at once, so the child never runs the rest of the test or the fixture's
            // teardown. The exit code is how its reports reach the parent.
            _exit(error_interno_num_informes() == 0 ? 0 : 1);
        }
        return hijo;
    };
    auto termina_bien = [](pid_t hijo) {
        int estado = 0;
        // A failed fork gives -1 and is rejected before waitpid, for which -1 would mean any
        // child. A child killed by a signal does not count as ended well.
        return hijo > 0 && waitpid(hijo, &estado, 0) == hijo && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    };

    gesaviso_usa_fichero(ruta().c_str());
    gesaviso_graba_valor_de_no_volver_a_mostrar("antes", CIERTO);
    ASSERT_TRUE(termina_bien(en_otro_proceso([] { gesaviso_graba_valor_de_no_volver_a_mostrar("del_otro", 2); })));
    // The parent has not yet seen "del_otro"; writing only its own memory here would erase it from
    // the file.
    gesaviso_graba_valor_de_no_volver_a_mostrar("despues", CIERTO);
    EXPECT_EQ(contenido(), "1 antes\n2 del_otro\n1 despues\n");
    EXPECT_EQ(valor("del_otro"), 2) << "the other's answer came in with the merge";

    const int num = 40;
    // Not waited for yet: the child's 40 stores run alongside the parent's 40, so reading, merging
    // and replacing the file must act as one step between processes.
    pid_t hijo = en_otro_proceso([] {
        for (int i = 0; i < num; ++i)
            gesaviso_graba_valor_de_no_volver_a_mostrar(("hijo_" + std::to_string(i)).c_str(), CIERTO);
    });
    for (int i = 0; i < num; ++i)
        gesaviso_graba_valor_de_no_volver_a_mostrar(("padre_" + std::to_string(i)).c_str(), CIERTO);
    ASSERT_TRUE(termina_bien(hijo));
    // Drops the parent's own answers, so that its keys too are checked from the file.
    gesaviso_reinicia();
    gesaviso_usa_fichero(ruta().c_str());
    for (int i = 0; i < num; ++i) {
        EXPECT_EQ(valor(("hijo_" + std::to_string(i)).c_str()), CIERTO) << i;
        EXPECT_EQ(valor(("padre_" + std::to_string(i)).c_str()), CIERTO) << i;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_temporal()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file left";
}

TEST_F(GesavisoTest, NullArgumentsAreReported)
{
    // Starts as CIERTO to show that the flag is written even when the identifier is null.
    VOBOOL pregunta = CIERTO;
    EXPECT_EQ(gesaviso_dame_valor_de_no_volver_a_mostrar(nullptr, &pregunta), FALSO);
    EXPECT_EQ(pregunta, FALSO);
    gesaviso_graba_valor_de_no_volver_a_mostrar("dlg", CIERTO);
    // A null flag pointer is reported, yet the stored answer is still returned.
    EXPECT_EQ(gesaviso_dame_valor_de_no_volver_a_mostrar("dlg", nullptr), CIERTO);
    gesaviso_graba_valor_de_no_volver_a_mostrar(nullptr, CIERTO);
    // One report for each null argument: the identifier asked for, the flag pointer and the
    // identifier stored.
    EXPECT_EQ(toma_informes().size(), 3u);
}

TEST_F(GesavisoTest, AFileThatCannotBeWrittenIsReportedAndTheAnswerKept)
{
    std::string en_carpeta_inexistente = (carpeta_temporal() / "no_existe" / "avisos.txt").string();
    gesaviso_usa_fichero(en_carpeta_inexistente.c_str());
    gesaviso_graba_valor_de_no_volver_a_mostrar("dlg", CIERTO);
    // Naming the file leaves no report, since a missing file merely means no answers; only the
    // failed write does.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"escrito"});
    EXPECT_EQ(valor("dlg"), CIERTO);
}

}  // namespace
