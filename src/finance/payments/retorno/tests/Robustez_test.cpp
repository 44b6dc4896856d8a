// Whatever file the user gives, a reader lists what it recognises or stops with a clear error: it never crashes.
#include "finance/payments/retorno/tests/Retorno.h"

#include <rapidcheck/gtest.h>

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

/// A file of each layout whose payee has an accented name before the fields that are read after it.
struct Layout {
    int largura;
    QStringList linhas;
    int detalhe; ///< the index of a detail record
};

const Layout Cnab240{240,
                     {Registro(240, {{1, "0010000"}, {8, "0"}, {181, "0"}}),
                      Registro(240, {{1, "0010001"}, {8, "1"}, {10, "2041"}}),
                      Registro(240, {{1, "0010001"},
                                     {8, "3"},
                                     {14, "A"},
                                     {21, "001"},
                                     {44, "Frigorífico Jatobá"},
                                     {74, "101"},
                                     {94, "10032024"},
                                     {120, "000000000012345"},
                                     {155, "15032024"},
                                     {163, "000000000012345"},
                                     {231, "00"}}),
                      Registro(240, {{1, "0010001"}, {8, "3"}, {14, "B"}}), Registro(240, {{1, "00199999"}})},
                     2};
const Layout Pagfor{500,
                    {Registro(500, {{1, "0"}, {68, "2"}, {106, "1"}}),
                     Registro(500, {{2, "2"},
                                    {18, "Frigorífico Jatobá"},
                                    {120, "D000000000000101"},
                                    {166, "20240310"},
                                    {195, "0000012345"},
                                    {205, "000000000012345"},
                                    {266, "20240315"},
                                    {279, "BW"}}),
                     Registro(500, {{1, "9"}})},
                    1};
const Layout Unibanco{500,
                      {Registro(500, {{1, "0"}}),
                       Registro(500, {{1, "1"},
                                      {165, "Frigorífico Jatobá"},
                                      {273, "101"},
                                      {376, "22"},
                                      {378, "150324"},
                                      {399, "100324"},
                                      {405, "0000000012345"},
                                      {488, "0000000012345"}}),
                       Registro(500, {{1, "9"}})},
                      1};
const Layout Safra{400,
                   {Registro(400, {{1, "02"}}),
                    Registro(400, {{38, "D101"},
                                   {108, "L00"},
                                   {147, "100324"},
                                   {218, "0000000012345"},
                                   {296, "Frigorífico Jatobá"},
                                   {385, "150324"}}),
                    Registro(400, {{1, "9"}})},
                   1};

const std::vector<std::pair<Leitor, const Layout*>> LeitoresELayouts{
    {ProcessarRetornoCNAB240, &Cnab240},
    {ProcessarRetornoBrasil, &Cnab240},
    {ProcessarRetornoReal, &Cnab240},
    {ProcessarRetornoItau, &Cnab240},
    {ProcessarRetornoSantander, &Cnab240},
    {ProcessarRetornoHSBC, &Cnab240},
    {ProcessarRetornoBradescoCNAB240, &Cnab240},
    {ProcessarRetornoBradesco, &Pagfor},
    {ProcessarRetornoUnibanco, &Unibanco},
    {ProcessarRetornoSafra, &Safra},
};

const QStringList Vistas{"ID",  "SITUACAO",       "FORNECEDOR",      "NUMERO_PAGAMENTO", "VALOR_PAGAMENTO",
                         "IR1", "DATA_PAGAMENTO", "DATA_VENCIMENTO", "AGENDAMENTO"};

// A return cut off before its trailer would take its last payment, whole or cut short, for the trailer and list the
// others as if the file were complete.
TEST_F(Robustez, AReturnOfOneLineForEachPaymentWithoutItsTrailerIsRefused)
{
    const std::pair<Leitor, const Layout*> casos[] = {{ProcessarRetornoBradesco, &Pagfor},
                                                      {ProcessarRetornoSafra, &Safra}};
    for (const auto& [leitor, layout] : casos) {
        const QStringList semTrailer = layout->linhas.mid(0, layout->linhas.size() - 1);
        QStringList cortado = semTrailer + QStringList{semTrailer.last()};
        cortado.last().truncate(layout->largura / 2);
        for (const QStringList& arquivo : {semTrailer, cortado, semTrailer.mid(0, 1), QStringList{}}) {
            SCOPED_TRACE(arquivo.size());
            EXPECT_ERROR(Le(leitor, arquivo),
                         arquivo.isEmpty() ? QString("Arquivo de retorno vazio: falta o registro trailer.")
                                           : QString("Arquivo de retorno incompleto: falta o registro trailer (a "
                                                     "linha %1 não é um trailer).")
                                                 .arg(arquivo.size()));
            EXPECT_TRUE(form.Q_Retorno.IsEmpty());
        }
        Le(leitor, layout->linhas);
        EXPECT_EQ(form.Q_Retorno.RecordCount(), 1);
    }
}

// A return that passed through other hands (each line saved as UTF-8 or as the bank's Windows-1252, any line end, a
// DOS end mark on the trailer's line or on its own) lists what the bank's own file lists.
RC_GTEST_FIXTURE_PROP(Robustez, EveryReaderListsTheBanksRowsWhateverEachLineWentThrough, ())
{
    const int caso = *rc::gen::inRange(0, static_cast<int>(LeitoresELayouts.size()));
    const auto& [leitor, layout] = LeitoresELayouts[caso];
    Le(leitor, layout->linhas);
    const QStringList banco = Linhas(Vistas);
    RC_ASSERT(banco.size() == 1);

    const auto utf8 = *rc::gen::container<std::vector<bool>>(layout->linhas.size(), rc::gen::arbitrary<bool>());
    const QByteArray fim = *rc::gen::element<QByteArray>("\r\n", "\n", "\r");
    const int marca = *rc::gen::inRange(0, 3);
    QByteArray arquivo;
    for (int i = 0; i < layout->linhas.size(); ++i) {
        arquivo += Encode(layout->linhas[i], utf8[i] ? Encoding::Utf8 : Encoding::Windows1252);
        if (i + 1 < layout->linhas.size() || marca != 1)
            arquivo += fim;
    }
    if (marca > 0)
        arquivo += '\x1A';
    Le(leitor, arquivo);
    RC_ASSERT(Linhas(Vistas) == banco);
}

// Each layout that reads its first line apart, or skips it, as the header: a file that begins with a payment would be
// read without it.
TEST_F(Robustez, AReturnWithoutItsHeaderIsRefused)
{
    const std::pair<Leitor, const Layout*> casos[] = {
        {ProcessarRetornoBradesco, &Pagfor}, {ProcessarRetornoUnibanco, &Unibanco},
        {ProcessarRetornoSafra, &Safra},     {ProcessarRetornoReal, &Cnab240},
        {ProcessarRetornoItau, &Cnab240},    {ProcessarRetornoSantander, &Cnab240},
        {ProcessarRetornoHSBC, &Cnab240}};
    for (const auto& [leitor, layout] : casos) {
        EXPECT_ERROR(Le(leitor, layout->linhas.mid(1)),
                     "Arquivo de retorno incompleto: falta o registro header (a linha 1 não é um header).");
        EXPECT_TRUE(form.Q_Retorno.IsEmpty());
    }
    // The generic reader takes whatever record comes first for what it is.
    Le(ProcessarRetornoCNAB240, Cnab240.linhas.mid(1));
    EXPECT_EQ(form.Q_Retorno.RecordCount(), 1);
}

// Every reader takes a file for one file: a header, or a trailer, anywhere but at its own end refuses it, naming the
// line, whatever the place.
RC_GTEST_FIXTURE_PROP(Robustez, EveryReaderRefusesTwoFilesJoinedIntoOne, ())
{
    // By its place: a reader is a function, which the report of a failed case could not show.
    const auto& [leitor, layout] = LeitoresELayouts[*rc::gen::inRange<size_t>(0, LeitoresELayouts.size())];
    const bool header = *rc::gen::arbitrary<bool>();
    const int copias = *rc::gen::inRange(1, 4);
    QStringList linhas = layout->linhas;
    for (int i = 0; i < copias; ++i)
        linhas += layout->linhas.mid(0, layout->linhas.size() - 1);
    linhas += layout->linhas.last();
    // Where the second file starts, or one of its records alone.
    const int onde = *rc::gen::inRange(1, static_cast<int>(linhas.size()) - 1);
    linhas.insert(onde, header ? layout->linhas.first() : layout->linhas.last());
    const int primeiro = [&] {
        for (int i = 1; i < linhas.size() - 1; ++i)
            if (linhas[i] == layout->linhas.first() || linhas[i] == layout->linhas.last())
                return i + 1;
        return 0;
    }();
    try {
        Le(leitor, linhas);
        RC_FAIL("read");
    } catch (const Exception& erro) {
        RC_ASSERT(erro.Message().startsWith(QString("A linha %1 é um ").arg(primeiro)));
    }
    RC_ASSERT(form.Q_Retorno.IsEmpty());
}

// A file of another layout says whose it is, by the bank that its header carries, and lists nothing.
TEST_F(Robustez, AFileOfAnotherLayoutIsNamedAsTheBanksOfItsHeader)
{
    const QStringList itau240{Registro(240, {{1, "3410000"}, {8, "0"}}), Registro(240, {{1, "3410001"}, {8, "1"}}),
                              Registro(240, {{1, "34199999"}})};
    const QStringList itau400{Registro(400, {{1, "02RETORNO01COBRANCA"}, {77, "341"}}), Registro(400, {{1, "1"}}),
                              Registro(400, {{1, "9"}})};
    for (const auto& [nome, leitor] : Leitores)
        for (const QStringList& arquivo : {itau240, itau400}) {
            const auto& [mesmo, layout] =
                *std::ranges::find(LeitoresELayouts, leitor, &decltype(LeitoresELayouts)::value_type::first);
            if (layout->largura == arquivo[0].size())
                continue;
            SCOPED_TRACE(QString("%1, %2").arg(nome).arg(arquivo[0].size()));
            EXPECT_ERROR(Le(leitor, arquivo),
                         QString("Este arquivo é do banco 341 - Itaú, segundo o seu header, em registros de %1 "
                                 "posições, e não do leiaute de %2 posições que este retorno lê.")
                             .arg(arquivo[0].size())
                             .arg(layout->largura));
            EXPECT_TRUE(form.Q_Retorno.IsEmpty());
        }
}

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

// A file saved as UTF-8 or with CR line ends lists what the bank's own file lists, and a detail record cut short is
// refused with nothing listed: it would have lost its occurrence codes, and a paid item would read as rejected.
TEST_F(Robustez, EachReaderCountsColumnsInCharactersAndRefusesARecordCutShort)
{
    for (int caso = 0; caso < std::ssize(LeitoresELayouts); ++caso) {
        const auto& [leitor, layout] = LeitoresELayouts[caso];
        SCOPED_TRACE(Leitores[caso].first);
        const QString texto = layout->linhas.join("\r\n") + "\r\n";
        Le(leitor, Encode(texto));
        const QStringList lidas = Linhas(Vistas);
        ASSERT_EQ(lidas.size(), 1);
        EXPECT_TRUE(lidas[0].contains("Frigorífico Jatobá|") && lidas[0].contains("|123,45|")) << lidas[0];

        Le(leitor, Encode(texto, Encoding::Utf8));
        EXPECT_EQ(Linhas(Vistas), lidas);
        Le(leitor, Encode(QString(texto).remove('\n')));
        EXPECT_EQ(Linhas(Vistas), lidas);
        Le(leitor, Encode(QString(texto).remove('\r')));
        EXPECT_EQ(Linhas(Vistas), lidas);

        QStringList cortado = layout->linhas;
        cortado[layout->detalhe].truncate(layout->largura - 10);
        EXPECT_ERROR(Le(leitor, cortado), QString("Registro incompleto: linha %1 com %2 posições, esperadas %3")
                                              .arg(layout->detalhe + 1)
                                              .arg(layout->largura - 10)
                                              .arg(layout->largura));
        EXPECT_TRUE(form.Q_Retorno.IsEmpty());

        // Blanks past the width are what some channels add; anything else there means shifted columns.
        QStringList longo = layout->linhas;
        longo[layout->detalhe] += "   ";
        Le(leitor, longo);
        EXPECT_EQ(Linhas(Vistas), lidas);
        longo[layout->detalhe] += "9";
        EXPECT_ERROR(Le(leitor, longo), "Registro maior que o leiaute");
    }
}

// Every field that a row is booked from (the payment date, the amount paid, the bank's occurrence codes, the kind and
// form of the payment) refuses the file when it holds a blank other than a space, an invisible or a control
// character, as the key does: trimmed or dropped, the field would read as another date, amount or status ("\t0" as a
// rejection, a TAB beside "00" as a payment). Nothing is listed, so nothing can be booked.
TEST_F(Robustez, AFieldThatARowIsBookedFromRefusesAnInvisibleOrControlCharacter)
{
    const struct {
        const char* nome;
        Leitor leitor;
        decltype(&Cnab240) layout;
        int de, ate;
    } campos[] = {
        {"CNAB 240, payment date", ProcessarRetornoCNAB240, &Cnab240, 155, 162},
        {"CNAB 240, amount paid", ProcessarRetornoCNAB240, &Cnab240, 163, 177},
        {"CNAB 240, occurrence", ProcessarRetornoCNAB240, &Cnab240, 231, 232},
        {"CNAB 240, second occurrence", ProcessarRetornoCNAB240, &Cnab240, 233, 234},
        {"Itau, amount due", ProcessarRetornoItau, &Cnab240, 120, 134},
        {"PAGFOR, payment date", ProcessarRetornoBradesco, &Pagfor, 266, 273},
        {"PAGFOR, amount paid", ProcessarRetornoBradesco, &Pagfor, 205, 219},
        {"PAGFOR, occurrence", ProcessarRetornoBradesco, &Pagfor, 279, 280},
        {"Unibanco, payment date", ProcessarRetornoUnibanco, &Unibanco, 378, 383},
        {"Unibanco, amount paid", ProcessarRetornoUnibanco, &Unibanco, 488, 500},
        {"Unibanco, status", ProcessarRetornoUnibanco, &Unibanco, 376, 377},
        {"Safra, form of payment", ProcessarRetornoSafra, &Safra, 108, 108},
        {"Safra, occurrence", ProcessarRetornoSafra, &Safra, 109, 110},
        {"Safra, payment date", ProcessarRetornoSafra, &Safra, 385, 390},
        {"Safra, amount paid", ProcessarRetornoSafra, &Safra, 218, 230},
    };
    const std::pair<QChar, const char*> caracteres[] = {
        {'\t', "TAB"}, {QChar(0), "NUL"}, {'\v', "U+000B"}, {QChar(0xA0), "U+00A0"}, {QChar(0x200B), "U+200B"},
    };
    for (const auto& campo : campos)
        for (const auto& [caractere, nome] : caracteres) {
            SCOPED_TRACE(QString("%1, %2").arg(campo.nome, nome));
            QStringList linhas = campo.layout->linhas;
            linhas[campo.layout->detalhe][campo.de - 1] = caractere;
            EXPECT_ERROR(Le(campo.leitor, Encode(linhas.join("\r\n") + "\r\n", Encoding::Utf8)),
                         QString("Linha %1: o campo (colunas %2 a %3) contém um caractere invisível ou de controle "
                                 "(%4) na coluna %2. O arquivo não foi lido.")
                             .arg(campo.layout->detalhe + 1)
                             .arg(campo.de)
                             .arg(campo.ate)
                             .arg(nome));
            EXPECT_TRUE(form.Q_Retorno.IsEmpty());
        }
}
