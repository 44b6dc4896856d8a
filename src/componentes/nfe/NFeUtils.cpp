/*
 * Builds and reads the coded texts of an NF-e: access key, contingency bar code, dates, hours,
 * status codes and manual folders. Both numeric codes are lists of parts given to ComporComDigito,
 * which checks, pads and joins them and appends the check digit. The readers pick tags and
 * attributes out of the XML as text, without a document tree. No state is kept between calls,
 * apart from regular expressions compiled once.
 */
#include "componentes/nfe/NFeUtils.h"

#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeException.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QRegularExpression>

namespace {

struct ParteDaChave {
    const char* nome;
    QString valor;
    int digitos;
};

// Joins the parts in the order given, each filled with zeros on the left to its width, then
// appends a modulo 11 digit calculated over the whole. Series "1" with width 3 becomes "001".
QString ComporComDigito(std::initializer_list<ParteDaChave> partes)
{
    QString codigo;
    for (const auto& [nome, valor, digitos] : partes) {
        // Tested before padding: a value longer than its width would push every later part out of
        // its position. The error names the part in words, since the caller passes many similar
        // texts.
        if (!IsDigits(valor) || valor.size() > digitos)
            Raise(QString("%1 \"%2\" deve ser um número inteiro de até %3 dígitos")
                      .arg(QString(nome), valor, QString::number(digitos)));
        codigo += PadLeft(valor, digitos, '0');
    }
    return codigo + QString::number(DigitoModulo11(codigo, 9));
}

} // namespace

QString MontarChaveNFe(const QString& emissao, const QString& codigoUF, const QString& cnpjCpf, const QString& modelo,
                       const QString& serie, const QString& numero, const QString& tpEmis,
                       const QString& codigoNumerico, const QString& logErro)
{
    return FalhandoComo<EKitNFeCheckParams>("Falha ao montar chave da NFe - Motivo: ", logErro, [&] {
        // Only the first ten characters count, so "2024-03-15T10:00:00-03:00" is taken as
        // "2024-03-15".
        if (!SeguePadrao(emissao.left(10), "####-##-##"))
            Raise("a data de emissão \"" + emissao + "\" deve estar no formato aaaa-mm-dd");
        // Copy counts from 1, so "2024-03-15" gives "24" and "03", joined as the year and month
        // "2403". The widths 2+4+14+2+3+9+1+8 make 43 digits, and the check digit completes the
        // 44.
        return ComporComDigito({{"o código da UF", codigoUF, 2},
                                {"o mês de emissão", Copy(emissao, 3, 2) + Copy(emissao, 6, 2), 4},
                                {"o CNPJ/CPF", cnpjCpf, 14},
                                {"o modelo", modelo, 2},
                                {"a série", serie, 3},
                                {"o número", numero, 9},
                                {"o tipo de emissão", tpEmis, 1},
                                {"o código numérico", codigoNumerico, 8}});
    });
}

bool EhChaveNFe(const QString& texto)
{
    // Tests length and digits; the check digit is not recalculated.
    return texto.size() == 44 && IsDigits(texto);
}

QString GerarDadosNFeContingencia(const QString& codigoUF, const QString& tpEmis, const QString& cnpjCpf,
                                  const QString& valor, const QString& icmsProprio, const QString& icmsST,
                                  const QString& dia, const QString& logErro)
{
    return FalhandoComo<EKitNFeCheckParams>("Falha ao montar os dados da NFe em contingência - Motivo: ", logErro, [&] {
        // The widths 2+1+14+14+1+1+2 make 35 digits, and the check digit is the 36th.
        return ComporComDigito({{"o código da UF", codigoUF, 2},
                                {"o tipo de emissão", tpEmis, 1},
                                {"o CNPJ/CPF", cnpjCpf, 14},
                                {"o valor da nota", valor, 14},
                                {"o destaque de ICMS próprio", icmsProprio, 1},
                                {"o destaque de ICMS ST", icmsST, 1},
                                {"o dia de emissão", dia, 2}});
    });
}

QString CodigoBarrasContingencia(const QString& nota, const QString& logErro)
{
    const QString tpEmis = ExtrairValorTag("tpEmis", nota);
    if (!IsOneOf(tpEmis, {"2", "5"}))
        return {};
    // The state and the document number are read inside dest, because the issuer's block has tags
    // of the same names.
    const QString dest = ExtrairValorTag("dest", nota);
    const QString uf = ExtrairValorTag("UF", dest);
    const QString ide = ExtrairValorTag("ide", nota);
    // By the totals: the first vBC of the text may be that of an item's PIS.
    const auto destaque = [&](const char* base) {
        // A missing or unreadable total converts to 0 and so gives "2", as "0.00" does; "150.00"
        // gives "1".
        return ExtrairValorTagFilho("ICMSTot", base, nota).toDouble() != 0 ? "1" : "2";
    };
    // A recipient abroad has state "EX", which gets the code 99. CNPJ and CPF are alternatives, so
    // joining them yields the one present: a CPF gets three zeros in front, and a recipient with
    // neither gives fourteen zeros. A value of "1234.56" becomes "123456", and the day is
    // characters 9 and 10 of whichever emission tag the layout uses.
    return GerarDadosNFeContingencia(uf == "EX" ? "99" : CodigoIbgeUF(uf), tpEmis,
                                     PadLeft(ExtrairValorTag("CNPJ", dest) + ExtrairValorTag("CPF", dest), 14, '0'),
                                     ExtrairValorTag("vNF", nota).remove('.'), destaque("vBC"), destaque("vBCST"),
                                     Copy(ExtrairValorTag("dhEmi", ide) + ExtrairValorTag("dEmi", ide), 9, 2), logErro);
}

QString ExtrairChaveNFe(const QString& xml)
{
    // The Id is "NFe" followed by the key, so the copy starts at the fourth character.
    return Copy(ExtrairAtributo("infNFe", "Id", xml), 4, 44);
}

QString ExtrairNumeroRecibo(const QString& xml)
{
    return ExtrairValorTag("nRec", xml);
}

QString ObterIdNota(const QString& xml, const QString& logErro)
{
    // The blank before Id keeps out attributes whose names merely end in those letters, and
    // excluding angle brackets keeps the match inside one tag. Either kind of quote is accepted.
    // An empty Id does not match, so it counts as absent.
    static const QRegularExpression atributo(R"(<[^<>]*\sId\s*=\s*["']([^"']+))");
    const QString id = atributo.match(xml).captured(1);
    if (id.isEmpty())
        throw EKitNFeException("Campo Id não encontrado para nota fiscal", logErro);
    return id;
}

bool NFeIsCancelado(const QString& chave, const QString& xml)
{
    // Type and key must be found in the same infEvento; another event of this key, or a
    // cancellation of another key in the same text, does not count.
    return std::ranges::any_of(ExtrairElementos("infEvento", xml), [&](const QString& evento) {
        return ExtrairValorTag("tpEvento", evento) == "110111" && ExtrairValorTag("chNFe", evento) == chave;
    });
}

bool StatusAutorizado(const QString& cStat)
{
    return IsOneOf(cStat, {"100", "150"});
}

bool StatusDenegado(const QString& cStat)
{
    return IsOneOf(cStat, {"110", "301", "302"});
}

QString FormatarDataXml(const QString& data, const QString& logErro)
{
    if (Trim(data).isEmpty())
        return {};
    // Surrounding blanks count towards the ten characters, and a date with a time is refused here;
    // FormatarDataXmlPorVersao cuts it first.
    if (data.size() != 10)
        throw EKitNFEConvertDateException("Erro na conversão de datas: data inválida", logErro);
    const auto parte = [&](int posicao, int digitos, const char* erro) {
        if (!IsDigits(Copy(data, posicao, digitos)))
            throw EKitNFEConvertDateException(erro, logErro);
        return Copy(data, posicao, digitos);
    };
    // Year, month and day are read in this order, so the message names the first bad part.
    // "2024-03-15" comes out as "15/03/2024".
    const QString ano = parte(1, 4, "Erro na conversão de datas: ano inválido");
    const QString mes = parte(6, 2, "Erro na conversão de datas: mês inválido");
    return parte(9, 2, "Erro na conversão de datas: dia inválido") + '/' + mes + '/' + ano;
}

QString FormatarDataXmlPorVersao(const QString& data, const QString& versao, const QString& logErro)
{
    // The full form has 25 characters, as in "2024-03-15T10:00:00-03:00". For layout 2.00 it is
    // not cut, so FormatarDataXml refuses it by its length.
    const bool comHora = versao != "2.00" && data.size() == 25;
    // Layout 3.10 demands the full form. Other layouts after 2.00 also accept a bare ten-character
    // date.
    if (versao == "3.10" && !comHora && !Trim(data).isEmpty())
        throw EKitNFEConvertDateException("Erro na conversão de datas: data inválida", logErro);
    return FormatarDataXml(comHora ? data.left(10) : data, logErro);
}

QString FormatarHoraXml(const QString& dataHora, const QString& logErro)
{
    if (Trim(dataHora).isEmpty())
        return {};
    // Without a "T", indexOf gives -1 and the reading starts at 0, so a bare "10:20:30" works too.
    // The offset after the seconds is left out by the length of 8.
    const QString hora = dataHora.mid(dataHora.indexOf('T') + 1, 8);
    const char* erros[] = {"hora inválida", "minuto inválido", "segundo inválido"};
    for (int i = 0; i < 3; ++i)
        if (!SeguePadrao(hora.section(':', i, i), "##"))
            throw EKitNFEConvertHoraException(QString("Erro na conversão de horas: ") + erros[i], logErro);
    return hora;
}

QString RemoverPastaVersaoManual(const QString& pasta)
{
    // The sub-folder must follow a separator and end the path, so a name such as "xvm60" stays
    // whole. For "vm50a" the alternative 50 fails at the "a" and the search goes on to 50a.
    static const QRegularExpression versao(R"((?<=[\\/])vm(30|40|50|50a|60)[\\/]?$)",
                                           QRegularExpression::CaseInsensitiveOption);
    // The removal works on a copy, as it changes the string in place. "esquemas/vm60" and
    // "esquemas/" both give "esquemas/".
    return JoinPath(QString(pasta).remove(versao), {});
}

QString PastaDaVersaoManual(const QString& pasta, TVersaoManual manual)
{
    // Indexed by TVersaoManual. Manuals 2.0.2a and 3.0 share one folder.
    constexpr const char* Pastas[] = {"vm30/", "vm30/", "vm40/", "vm50/", "vm50a/", "vm60/"};
    // Removing the old sub-folder first lets a path that already has one be given again:
    // "esquemas/vm50a" with vm60 gives "esquemas/vm60/", not a nested folder.
    return RemoverPastaVersaoManual(pasta) + Pastas[manual];
}
