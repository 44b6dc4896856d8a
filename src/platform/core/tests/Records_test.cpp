#include "platform/core/Encoding.h"
#include "platform/core/Records.h"
#include "testing/Generators.h"
#include "testing/Test.h"

#include <rapidcheck/gtest.h>

// A file whose lines were saved by different hands, some as UTF-8 and some as the bank's Windows-1252, with any line
// end and a DOS end mark on the last line or on its own, gives back each record as it was written.
RC_GTEST_PROP(Records, EachLineReadsInItsOwnEncoding, ())
{
    const int largura = *rc::gen::element(240, 400, 500);
    const auto registros = *rc::gen::resize(6, rc::gen::nonEmpty(rc::gen::container<std::vector<QString>>(
                                                   generated::TextOf(generated::BankLetters, largura))));
    const auto utf8 = *rc::gen::container<std::vector<bool>>(registros.size(), rc::gen::arbitrary<bool>());
    const QByteArray fim = *rc::gen::element<QByteArray>("\r\n", "\n", "\r");
    const int marca = *rc::gen::inRange(0, 3);

    QByteArray arquivo;
    for (size_t i = 0; i < registros.size(); ++i) {
        arquivo += Encode(registros[i], utf8[i] ? Encoding::Utf8 : Encoding::Windows1252);
        if (i + 1 < registros.size() || marca != 1)
            arquivo += fim;
    }
    if (marca > 0)
        arquivo += '\x1A';
    const QStringList lidos = DecodeRecords(arquivo, {largura});
    RC_ASSERT(lidos == QStringList(registros.begin(), registros.end()));
}

TEST(Records, AMarkedFileIsOfItsMarksEncodingAndTheWidthIsCheckedByCharacters)
{
    const QString registro = QString("AÇOUGUE SÃO JOÃO").leftJustified(20, '0');
    EXPECT_EQ(DecodeRecords("\xEF\xBB\xBF" + registro.toUtf8() + "\r\n" + Encode(registro)), QStringList(2, registro));
    QByteArray utf16 = "\xFF\xFE";
    for (const QChar c : registro + "\r\n")
        utf16 += QByteArray::fromRawData(reinterpret_cast<const char*>(&c), 2);
    EXPECT_EQ(DecodeRecords(utf16), QStringList{registro});
    // An end mark inside the text is the text's.
    EXPECT_EQ(DecodeRecords("A\x1A"
                            "B\r\n"),
              QStringList{"A\x1A"
                          "B"});

    CheckWidth(registro, 1, 20);
    CheckWidth(registro + "  ", 1, 20);
    EXPECT_ERROR(CheckWidth(registro.left(19), 3, 20), "Registro incompleto: linha 3 com 19 posições, esperadas 20");
    EXPECT_ERROR(CheckWidth(registro + " 9", 4, 20),
                 "Registro maior que o leiaute: linha 4 com 22 posições, esperadas 20");
}
