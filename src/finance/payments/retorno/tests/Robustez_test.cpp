// Whatever file the user gives, a reader lists what it recognises or stops with a clear error: it never crashes.
#include "finance/payments/retorno/tests/Retorno.h"

namespace {

const std::vector<std::pair<const char*, Leitor>> Leitores{
    {"CNAB240", ProcessarRetornoCNAB240},
    {"Brasil", ProcessarRetornoBrasil},
    {"Real", ProcessarRetornoReal},
    {"Itau", ProcessarRetornoItau},
    {"Santander", ProcessarRetornoSantander},
    {"HSBC", ProcessarRetornoHSBC},
    {"BradescoCNAB240", ProcessarRetornoBradescoCNAB240},
    {"Bradesco", ProcessarRetornoBradesco},
    {"Unibanco", ProcessarRetornoUnibanco},
    {"Safra", ProcessarRetornoSafra},
};

// A file of each layout, with a payment of a known item on each kind of line.
const std::vector<QStringList> Arquivos{
    {Registro(240, {{1, "0010000"}, {8, "0"}, {181, "0"}}), Registro(240, {{1, "0010001"}, {8, "1"}, {10, "2041"}}),
     Registro(240, {{1, "0010001"}, {8, "3"}, {14, "A"}, {74, "D101"}, {155, "15032024"}, {163, "12345"}, {231, "00"}}),
     Registro(240, {{1, "0010001"}, {8, "3"}, {14, "J"}, {183, "101"}, {145, "15032024"}, {231, "00"}}),
     Registro(240, {{1, "00199999"}})},
    {Registro(500, {{68, "2"}, {106, "1"}}), Registro(500, {{120, "D000000000000101"}, {266, "20240315"}}),
     Registro(500, {{1, "9"}})},
    {Registro(500, {{1, "0"}}), Registro(500, {{1, "2"}, {65, "6"}, {357, "101"}, {351, "240320"}, {376, "52"}}),
     Registro(500, {{1, "1"}, {273, "101"}, {378, "150324"}, {376, "22"}}), Registro(500, {{1, "9"}})},
    {Registro(400, {{1, "02"}}), Registro(400, {{38, "D101"}, {108, "L00"}, {385, "150324"}}),
     Registro(400, {{1, "9"}})},
    {"<html><body>", "Não é um arquivo de retorno.", "</body></html>"},
};

struct Robustez : RetornoTest {};

} // namespace

TEST_F(Robustez, AnEmptyCutOffOrForeignFileNeverCrashesAReader)
{
    for (const auto& [nome, leitor] : Leitores)
        for (const QStringList& arquivo : Arquivos) {
            const QString inteiro = arquivo.join("\r\n");
            for (const int tamanho : {0, 1, 9, 150, 250, 300, 520, 700, 900, 10000}) {
                SCOPED_TRACE(QString("%1, %2 caracteres de \"%3\"").arg(nome).arg(tamanho).arg(arquivo[0].left(20)));
                try {
                    Le(leitor, inteiro.left(tamanho).split("\r\n"));
                } catch (const Exception& error) {
                    EXPECT_FALSE(QString(error.what()).isEmpty());
                }
                for (TDataSet& row : form.Q_Retorno)
                    EXPECT_FALSE(row["ID"].IsNull());
            }
        }
}
