#include <plataforma/gesaviso.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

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
    EXPECT_EQ(pregunta, CIERTO);
    gesaviso_graba_valor_de_no_volver_a_mostrar("presentacion", CIERTO);
    gesaviso_graba_valor_de_no_volver_a_mostrar("otro", 7);  // stored unchanged
    EXPECT_EQ(valor("presentacion"), CIERTO);
    EXPECT_EQ(valor("otro"), 7);
    EXPECT_EQ(valor("Presentacion"), FALSO);
    gesaviso_graba_valor_de_no_volver_a_mostrar("presentacion", FALSO);
    EXPECT_EQ(valor("presentacion"), FALSO);

    gesaviso_set_permite_preguntar(FALSO);
    pregunta = CIERTO;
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

    gesaviso_reinicia();
    EXPECT_EQ(valor("presentacion"), FALSO);  // memory is empty again
    gesaviso_usa_fichero(ruta().c_str());
    EXPECT_EQ(valor("presentacion"), CIERTO);
    EXPECT_EQ(valor("negativo"), -2);
    for (const char *id : raros)
        EXPECT_EQ(valor(id), 3) << id;
    // The only file made is the one named.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_temporal()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_NE(contenido().find("1 presentacion\n"), std::string::npos);
    EXPECT_NE(contenido().find("3 linea%0Asalto\n"), std::string::npos);
}

TEST_F(GesavisoTest, BrokenLinesAreSkippedAndAMissingFileStartsEmpty)
{
    gesaviso_graba_valor_de_no_volver_a_mostrar("en_memoria", CIERTO);
    gesaviso_usa_fichero(ruta().c_str());  // not there yet: no answers
    EXPECT_EQ(valor("en_memoria"), FALSO);

    std::ofstream(ruta(), std::ios::binary) << "1 bueno\n"
                                               "x malo\n"
                                               "1\n"
                                               "99999 grande\n"
                                               "1 corto%4\n"
                                               "1 con%ZZhex\n"
                                               "0 otro\n"
                                               "1 ultimo";
    gesaviso_usa_fichero(ruta().c_str());
    EXPECT_EQ(valor("bueno"), CIERTO);
    EXPECT_EQ(valor("ultimo"), CIERTO);
    EXPECT_EQ(valor("otro"), FALSO);
    for (const char *id : {"malo", "grande", "corto%4", "corto", "con%ZZhex"})
        EXPECT_EQ(valor(id), FALSO) << id;

    gesaviso_usa_fichero(nullptr);  // back to memory: answers stay, the file no longer changes
    gesaviso_graba_valor_de_no_volver_a_mostrar("nuevo", CIERTO);
    EXPECT_EQ(valor("bueno"), CIERTO);
    EXPECT_EQ(contenido().find("nuevo"), std::string::npos);
}

TEST_F(GesavisoTest, NullArgumentsAreReported)
{
    VOBOOL pregunta = CIERTO;
    EXPECT_EQ(gesaviso_dame_valor_de_no_volver_a_mostrar(nullptr, &pregunta), FALSO);
    EXPECT_EQ(pregunta, FALSO);
    gesaviso_graba_valor_de_no_volver_a_mostrar("dlg", CIERTO);
    EXPECT_EQ(gesaviso_dame_valor_de_no_volver_a_mostrar("dlg", nullptr), CIERTO);
    gesaviso_graba_valor_de_no_volver_a_mostrar(nullptr, CIERTO);
    EXPECT_EQ(toma_informes().size(), 3u);
}

TEST_F(GesavisoTest, AFileThatCannotBeWrittenIsReportedAndTheAnswerKept)
{
    std::string en_carpeta_inexistente = (carpeta_temporal() / "no_existe" / "avisos.txt").string();
    gesaviso_usa_fichero(en_carpeta_inexistente.c_str());
    gesaviso_graba_valor_de_no_volver_a_mostrar("dlg", CIERTO);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"escrito"});
    EXPECT_EQ(valor("dlg"), CIERTO);
}

}  // namespace
