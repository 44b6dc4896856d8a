#include "finance/collection/boletoweb/Campos.h"
#include "platform/data/MemoryTable.h"
#include "testing/Test.h"

TEST(Campos, FillsEachMemberByItsTypeAndBuilder)
{
    TMemoryTable linha(nullptr, {{"NOME_CLIENTE", FieldType::String},
                                 {"VALOR", FieldType::Float},
                                 {"DATA", FieldType::DateTime},
                                 {"VAZIA", FieldType::DateTime},
                                 {"FRACAO", FieldType::Float},
                                 {"INTEIRO", FieldType::Integer}});
    linha.AppendRecord({{"NOME_CLIENTE", u"ÁGUA ágil"_qs},
                        {"VALOR", 1234.5},
                        {"DATA", EncodeDate(2024, 3, 1) + EncodeTime(8, 5, 9, 7)},
                        {"FRACAO", 2.5},
                        {"INTEIRO", 7}});

    using enum TJSONTipoCampo;
    const TListaCampos lista{
        {"nome_cliente", "Nome"},          {"VALOR", "Valor", tpMoney}, {"DATA", "Dia", tpDate},
        {"DATA", "Hora", tpDateTime},      {"VAZIA", "Nada", tpDate},   {"FRACAO", "Fracao", tpNumeric},
        {"INTEIRO", "Inteiro", tpNumeric}, {"", "Zero", tpMoney},       {"AUSENTE", "Falso", tpBoolean},
    };
    Json boleto = Json::Object(), impressao = Json::Object();
    AdicionaCampos(boleto, lista, linha, Carga::Boleto);
    AdicionaCampos(impressao, lista, linha, Carga::Impressao);
    EXPECT_EQ(boleto.Text(), u"{\"Nome\":\"AGUA ágil\",\"Valor\":\"1.234,50\",\"Dia\":\"01-03-2024\","
                             "\"Hora\":\"01-03-2024T08:05:09.007\",\"Nada\":null,\"Fracao\":\"2,5\",\"Inteiro\":7,"
                             "\"Zero\":0,\"Falso\":false}"_qs);
    EXPECT_EQ(impressao.Text(), u"{\"Nome\":\"ÁGUA ágil\",\"Dia\":\"01-03-2024\",\"Hora\":\"01-03-2024T08:05:09:007\","
                                "\"Nada\":null,\"Fracao\":2.5,\"Inteiro\":7,\"Falso\":false}"_qs);
    EXPECT_EQ(lista.Find("valor")->NomeColunaAPI, "Valor");

    Json semTipo = Json::Object();
    AdicionaCampos(semTipo, ListaCamposImpressao, linha, Carga::Impressao);
    EXPECT_EQ(semTipo.Text(), "{\"TipoImpressao\":0}");
    EXPECT_EQ(ListaCamposBoleto.Count(), 59);
}
