/*
 * Holds, for each bank, the rules that turn a title into the bar code's free field and the printed
 * agency, our number, portfolio, species and bank-use texts. A rule is a template or a function
 * evaluated against a title, so the table is built once without any title and then shared.
 * RegrasDoTitulo turns away bank 229 and hands other codes to RegrasDoBanco, which looks them up
 * through Procura and raises if there is no entry. The free field has 25 digits by the boleto
 * standard, so the widths in every alternative of a rule must add up to that.
 */
#include "finance/boleto/bancos/Bancos.h"

#include "finance/boleto/Campos.h"
#include "finance/boleto/arquivos/Arquivos.h"
#include "finance/boleto/bancos/Digitos.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace {

// What several banks share

Condicao Correspondente(const QStringList& bancos)
{
    // Holds when the title's correspondent bank is one of those listed, which lets several
    // correspondents share a branch.
    return Igual("{Correspondente}", bancos);
}

bool Registrada(const TBolTitulo& titulo)
{
    // Only the value 1 counts as registered. The function is passed by name as a condition, so it
    // has to keep this signature.
    return titulo.CobrancaRegistrada == 1;
}

QString DigitoOpcional(const TBolTitulo& titulo)
{
    // The dash belongs to the digit: with the option off, both disappear and the number stands
    // alone.
    return titulo.Conta().ImprimirDigitoBoleto == 1 ? "-" + titulo.DigitoNossoNumero() : QString();
}

Regra SeHaUsoBanco(const Regra& sim, const Regra& nao = "")
{
    // The test picks out the case without bank-use text, so `nao` comes before `sim` here, the
    // reverse of this function's own parameters.
    return Se(Igual(Banco::UsoBancoAparado, {""}), nao, sim);
}

Regra ComModulo11(const Regra& corpo)
{
    // The digit is worked out over exactly the text it follows, so anything it must cover has to
    // be inside `corpo`, and nothing may be added between the two.
    return corpo + Modulo11(corpo);
}

Regra Especies(const QMap<TEspecieDocumento, QString>& siglas)
{
    // A species missing from the map gives an empty text, not an error. The map is copied into the
    // rule, which outlives the call that made it.
    return [=](const TBolTitulo& titulo) { return siglas.value(titulo.EspecieDocumento); };
}

// The banks whose rules have cases

Banco BancoDoBrasil()
{
    // An agreement code of exactly seven characters selects the long number. Both layouts fill the
    // free field: 6 + 17 + 2 = 25 and 11 + 4 + 8 + 2 = 25.
    const Condicao convenioDe7 = TamanhoEntre("{Convenio}", 7, 7);
    // Shared by the check digit and the printed number, so the digit shown always belongs to the
    // width shown.
    const Regra numero = Se(convenioDe7, "{N:17}", "{N:11}");
    return {"001",
            "Banco do Brasil SA",
            Modulo11(numero),
            Se(convenioDe7, "000000{N:17}{Carteira:2}", "{N:11}{Agencia:4}{Cedente:8}{Carteira:2}"),
            "{Agencia:4}-{DigitoAgencia}/{Cedente:8}-{DigitoCedente}",
            numero + DigitoOpcional,
            "{Carteira:2}"};
}

Banco Banestes()
{
    // The account and its digit are cut to eleven characters, then filled with zeros if shorter,
    // so this part keeps its width. With 8 + 11 + 4 = 23 columns here, DigitosAsbace has the last
    // two to fill, and it is computed over all that comes before.
    const Regra chave = "{N:8}" + Zerado(Trecho("{Conta}{DigitoConta}", 1, 11), 11) + "4021";
    return {"021",
            "BANESTES",
            Aplica(DigitosBanestes, "{N:8}"),
            chave + Aplica(DigitosAsbace, chave),
            "{Agencia:4}/{Cedente:11}-{DigitoCedente}",
            "{N:8}-{DV}",
            "{Carteira:2}"};
}

Banco Santander()
{
    // The free field always takes seven and twelve columns (1 + 7 + 12 + 1 + 1 + 3 = 25). The
    // length tests affect only the printed texts: a value of up to seven characters is shown in
    // seven columns, a longer one in nine for the cedente or twelve for the number.
    return {"033",
            "Santander",
            Modulo11("{N:12}"),
            "9{Cedente:7}{N:12}{DV}0{Carteira:3}",
            Se(TamanhoEntre("{Cedente}", 0, 7), "{Agencia:4}/{Cedente:7}", "{Agencia:4}/{Cedente:9}"),
            Se(TamanhoEntre("{N}", 0, 7), "{N:7}-{DV}", "{N:12}-{DV}"),
            "{Carteira:3}"};
}

Banco Caixa()
{
    // Chooses between a seven-digit cedente code and six digits plus the check digit; both take
    // seven columns in the free field.
    const auto de7 = [](const TBolTitulo& titulo) { return titulo.Cedente.Cedente7posicoes; };
    // Positions count from 1. The free field reorders the seventeen digits: 14123456789012345 is
    // split into 123, 1, 456, 4 and 789012345, in that order. The cedente's 7 columns, these 17
    // and the final modulo 11 digit make 25.
    const auto numero = [](int posicao, int tamanho) { return Trecho("{N:17}", posicao, tamanho); };
    const Regra especies = Especies({
        {edApoliceSeguro, "AP"},
        {edCheque, "CH"},
        {edDuplicataMercantil, "DM"},
        {edDuplicataMercantialIndicacao, "DMI"},
        {edDuplicataRural, "DR"},
        {edDuplicataServico, "DS"},
        {edDuplicataServicoIndicacao, "DSI"},
        {edFatura, "FAT"},
        {edLetraCambio, "LC"},
        {edMensalidadeEscolar, "ME"},
        {edNotaCreditoComercial, "NCC"},
        {edNotaCreditoExportacao, "NCE"},
        {edNotaCreditoIndustrial, "NCI"},
        {edNotaCreditoRural, "NCR"},
        {edNotaDebito, "ND"},
        {edNotaPromissoria, "NP"},
        {edNotaPromissoriaRural, "NPR"},
        {edNotaSeguro, "NS"},
        {edParcelaConsorcio, "PC"},
        {edRecibo, "RC"},
        {edTriplicataMercantil, "TM"},
        {edTriplicataServico, "TS"},
    });
    return {"104",
            "Caixa Econ. Federal",
            Modulo11("{N:17}"),
            ComModulo11(Se(de7, "{Cedente:7}", "{Cedente:6}{DigitoCedente:1}") + numero(3, 3) + numero(1, 1) +
                        numero(6, 3) + numero(2, 1) + numero(9, 9)),
            "{Agencia:4}/" + Se(de7, "{Cedente:7}", "{Cedente:6}") + "-{DigitoCedente}",
            "{N:17}-{DV}",
            "{Carteira:<2}",
            especies,
            Banco::UsoBancoAparado,
            &ArquivosCaixa};
}

Banco Bradesco()
{
    const Condicao viaSafra = Correspondente({"422"});
    // Both forms have to be eleven wide, because the free field adds 4 + 2 before them and 7 + 1
    // after. Through bank 422, eight digits and their Safra digit leave two columns for the year.
    const Regra numero = Se(viaSafra, "{AnoCorrente}{N:8}" + Aplica(DigitoSafra, "{N:8}"), "{N:11}");
    // The standard rule applies only without a correspondent bank. The printed number, the
    // portfolio and the bank-use text all depend on this one test, so they change together.
    const auto regraPadrao = [](const TBolTitulo& titulo) {
        return titulo.Conta().BancoCorrespondente.isEmpty() && titulo.Conta().NossoNumeroRegraPadrao == 1;
    };
    // The checked text is thirteen wide in both cases: the portfolio's 2 plus either 2 + 9 for
    // correspondent 320 or the 11 of `numero`. Correspondents 229 and 707 put the cedente code
    // where the free field otherwise has the account.
    return {"237",
            "BRADESCO S.A.",
            Aplica(DigitoComP, "{Carteira:2}" + Se(Correspondente({"320"}), "{AgenciaCorrespondente:2}{N:9}", numero)),
            "{Agencia:4}{Carteira:2}" + numero + Se(Correspondente({"229", "707"}), "{Cedente:7}0", "{Conta:7}0"),
            "{Agencia:4}-{DigitoAgencia}/{Cedente:+7}-{DigitoCedente}",
            Se(regraPadrao, "{Carteira:3}/" + Zerado(Trecho("{N}", 1, 4), 4) + "/{N:7}", "{Carteira:2}/" + numero) +
                "-{DV}",
            Se(regraPadrao, "{Carteira:3}", "{Carteira:2}"),
            "DM",
            Se(regraPadrao, SeHaUsoBanco("{UsoBanco:7}"),
               Se(viaSafra, SeHaUsoBanco(Banco::UsoBancoAparado, "CIP130"), "{UsoBanco}")),
            &SemArquivos};
}

Banco Sudameris()
{
    // The digit covers 13 + 4 + 7 = 24 digits and completes the free field's 25. The printed
    // agency text shows the same digit, so both use this one rule.
    const Regra digitao = Modulo10("{N:13}{Agencia:4}{Cedente:7}");
    // Indications share the code of the direct species, for goods and for services; a species not
    // listed here prints nothing.
    const Regra especies = Especies({
        {edDuplicataMercantil, "01"},
        {edDuplicataMercantialIndicacao, "01"},
        {edNotaSeguro, "03"},
        {edRecibo, "05"},
        {edDuplicataServico, "08"},
        {edDuplicataServicoIndicacao, "08"},
    });
    return {"347",
            "SUDAMERIS",
            Modulo11("{Carteira:2}{N:6}"),
            "{Agencia:4}{Cedente:7}" + digitao + "{N:13}",
            "{Agencia:4}.{Cedente:7}." + digitao,
            "{N:13}",
            "{Carteira:<2}",
            especies};
}

Banco Hsbc()
{
    const auto semRegistro = [](const TBolTitulo& titulo) { return titulo.CobrancaRegistrada == 0; };
    // An unregistered our number ends in three control digits, which the bar code leaves out.
    const auto semControle = [](const TBolTitulo& t) { return Copy(t.NossoNumero, 1, t.NossoNumero.size() - 3); };
    // This correspondent lays out the account in its own way: a one-character digit leaves room
    // for six account digits, where otherwise there are five.
    const Condicao via637 = Correspondente({"637"});
    const Condicao umDigito = TamanhoEntre("{DigitoConta}", 1, 1);
    // Must come to seven columns, 6 + 1 or 5 + 2, since the registered free field adds 10 + 1 + 4
    // before it and 3 after.
    const Regra conta =
        Se(via637, Se(umDigito, "{Conta:6}", "{Conta:5}") + "{DigitoConta}", "{Conta:5}{DigitoConta:2}");
    const Regra contaComum = "{Conta:5}-{DigitoConta:2}";
    const Regra contaImpressa = Se(via637, Se(umDigito, "{Conta:6}-{DigitoConta}", contaComum), contaComum);
    // The unregistered free field is 7 + 13 + 4 + 1 = 25, with the shortened number filled with
    // zeros to thirteen. The full number, control digits included, is what gets printed.
    return {"399",
            "HSBC",
            Se(semRegistro, Modulo11("{N}"), Modulo11("{N:10}", 7)),
            Se(semRegistro, "{Cedente:7}" + Zerado(semControle, 13) + "{DataJuliana:4}2",
               "{N:10}{DV}{Agencia:4}" + conta + "001"),
            Se(Registrada, "{Agencia:4}/" + contaImpressa, "{Cedente}"),
            Se(Registrada, "{N:10}-{DV}", Regra("{N}") + DigitoOpcional),
            "{Carteira}",
            "",
            Se(Registrada, Banco::UsoBancoAparado, "")};
}

Banco Sicredi()
{
    // A cedente code of five zeros gives way to the account. These eleven digits go into both the
    // check digit and the free field, so the two must share this rule.
    const Regra conta = "{Agencia:4}{Posto:2}" + Se(Igual("{Cedente:5}", {"00000"}), "{Conta:5}", "{Cedente:5}");
    // The free field is 1 + 1 + 9 + 11 + 2 = 24 digits plus the modulo 11 digit over them. In
    // print the number is split after its second digit: 24200005 shows as 24/200005, then the
    // check digit.
    return {"748",
            "SICREDI",
            Modulo11(conta + "{N:8}"),
            ComModulo11(Se(Registrada, "1", "3") + "{Carteira:1}" + Zerado("{N}{DV}", 9) + conta + "10"),
            "{Agencia:4}.{Posto}.{Cedente:5}",
            Zerado(Trecho("{N}", 1, 2), 2) + "/" + Zerado(Trecho("{N}", 3, 6), 6) + "-{DV}",
            "{Carteira:3}",
            "DM",
            SeHaUsoBanco("{UsoBanco:7}"),
            &SemArquivos};
}

Banco Sicoob()
{
    // Zeros in front are dropped before filling to six, so a code stored with extra ones still
    // fits: 00012345 becomes 12345, then 012345.
    const Regra cedente = Zerado(Aplica(RemoverZerosEsquerda, "{Cedente}"), 6);
    const auto parcela = [](const TBolTitulo& titulo) { return FormatarCampo(titulo.Parcela, 3, true, '0'); };
    // The free field adds up as 1 + 4 + 2 + 6 + 1 + 7 + 1 + 3 = 25, the last three being the
    // instalment. The check digit takes the cedente code in nine columns instead of six.
    return {"756",
            "SICOOB",
            Aplica(CalcularDigitoSicoob, "{Agencia:4}{Cedente:9}{DigitoCedente:1}{N:7}"),
            "{Carteira:1}{Agencia:4}{Carteira:2}" + cedente + "{DigitoCedente:1}{N:7}{DV}" + parcela,
            "{Agencia:4}/" + cedente + "{DigitoCedente}",
            Regra("{N:7}") + DigitoOpcional,
            "{Carteira:1}",
            "DM",
            Banco::UsoBancoAparado,
            &SemArquivos};
}

// Entries are positional, in the order given above the first plain row. Codes must be three digits
// with their zeros and appear once, since the search compares text exactly and stops at the first
// match.
std::vector<Banco> Tabela()
{
    const Regra aparado = Banco::UsoBancoAparado;
    const Regra usoEm7 = SeHaUsoBanco("{UsoBanco:7}");
    // Six wholesale banks share one bar code, and two others have bank 237's.
    const Regra digitoAtacado = Modulo10("{Agencia:4}{Carteira:3}{N:10}");
    // 4 + 3 + 7 + 10 + 1 = 25. The agreement code is in this field but not among the digits that
    // digitoAtacado covers.
    const Regra livreAtacado = "{Agencia:4}{Carteira:3}{Convenio:7}{N:10}{DV}";
    const Regra numeroAtacado = "{Agencia:4}{DigitoAgencia:1}/{Carteira:3}/{N:10}-{DV}";
    const Regra digito237 = Aplica(DigitoComP, "{Carteira:2}{N:11}");
    // 4 + 2 + 11 + 7 + 1 = 25, the same layout that Bradesco() gives for a title without a
    // correspondent.
    const Regra livre237 = "{Agencia:4}{Carteira:2}{N:11}{Conta:7}0";
    const Regra digitoReal = Modulo10("{N:15}{Agencia:4}{Conta:7}");
    // Bank 409 uses this second digit in both the free field and the printed number. It is taken
    // over text that already holds {DV}, so it changes whenever that does.
    const Regra superDigito = Modulo11("1{N:10}{DV}");

    // clang-format off
    return {
        BancoDoBrasil(), Banestes(), Santander(), Caixa(), Bradesco(), Sudameris(), Hsbc(), Sicredi(), Sicoob(),

        // Code, name, check digit,
        // free field,
        // printed agency and code, our number, portfolio, [species, bank use, files]
        {"004", "BANCO DO NORDESTE", Modulo11("{N:7}"),
         "{Agencia:4}{Conta:7}{DigitoConta:1}{N:7}{DV}{Carteira:2}000",
         "{Agencia:4}-{DigitoAgencia}/{Cedente:7}-{DigitoCedente}", "{N:7}-{DV}", "{Carteira:2}"},
        {"094", "Banco FINAXIS", Aplica(DigitoComP, "{Carteira:2}{N:10}"),
         "{Cedente:12}{N:10}{Carteira:2}3",
         "{Agencia:4}-{DigitoAgencia}/{Cedente:+7}-{DigitoCedente}", Zerado(Trecho("{N}", 1, 10), 10) + "-{DV}",
         "{Carteira:2}", "DM", usoEm7, &SemArquivos},
        {"212", " Banco Original S/A", digitoAtacado,
         livreAtacado,
         "{Agencia:5}/{Cedente:8}{DigitoCedente}", numeroAtacado, "{Carteira:3}"},
        {"224", "BANCO FIBRA", digitoAtacado,
         livreAtacado,
         "{Agencia:4}/{Cedente:9}{DigitoCedente}", "{Agencia:4}/{Carteira:3}/{N:10}-{DV}", "{Carteira:3}", "DM",
         "{UsoBanco}", &SemArquivos},
        {"246", "ABC do Brasil", digitoAtacado,
         livreAtacado,
         "{Agencia:5}/{Cedente:8}{DigitoCedente}", numeroAtacado, "{Carteira:3}"},
        {"275", "Banco Real S.A.", digitoReal,
         "{Agencia:4}{Conta:7}{DigitoConta:1}{N:13}",
         "{Agencia:4}/{Conta:7}-{DigitoConta}", "{N:15}-{DV}", "{Carteira:1}", ""},
        {"329", "QI SCD", digito237,
         livre237,
         "{Agencia:4}/{Cedente:+7}-{DigitoCedente}", Zerado(Trecho("{N}", 1, 11), 11) + "-{DV}", "{Carteira:3}", "DM",
         usoEm7, &SemArquivos},
        {"341", "Banco Itaú S.A.", Modulo10("{Agencia:4}{Conta:5}{Carteira:3}{N:8}"),
         "{Carteira:3}{N:8}{DV}{Agencia:4}{Conta:5}" + Modulo10("{Agencia:4}{Conta:5}") + "000",
         "{Agencia:4}/{Cedente:5}-{DigitoCedente}", "{Carteira:3}/{N:8}-{DV}", "{Carteira:3}", "DM", aparado,
         &ArquivosItau},
        {"356", "Banco Real ABN AMRO", digitoReal,
         "{Agencia:4}{Conta:7}" + Modulo10("{N:13}{Agencia:4}{Conta:7}") + "{N:13}",
         "{Agencia:4}/{Conta:7}-" + Modulo10("{N:7}{Agencia:4}{Conta:7}"), "{N:7}", "{Carteira:2}"},
        {"409", "UNIBANCO", Modulo11("{N:10}"),
         "04{Vencimento}{Agencia:4}{DigitoAgencia:1}{N:10}{DV}" + superDigito,
         "{Agencia:>4}-{DigitoAgencia:1}/{Cedente:6}-{DigitoCedente:1}", "1/{N:10}{DV}/" + superDigito, "{Carteira:<3}"},
        {"422", "Banco Safra", Aplica(DigitoSafra, "{N:8}"),
         "7{Agencia:5}{Conta:8}{DigitoCedente:1}{N:8}{DV}2",
         "{Agencia:5}/{Cedente:8}-{DigitoCedente:1}", "{N:8}-{DV}", "{Carteira:2}"},
        {"453", "BANCO RURAL", Aplica(DigitoRural, "{Agencia:4}{TipoContrato:2}{Contrato:7}{DigitoContrato:1}{N:7}"),
         "0{Agencia:3}{TipoContrato:2}{Contrato:7}{DigitoContrato:1}{N:7}{DV}000",
         "{Agencia:4} {TipoConta:2}.{Conta:7}-{DigitoConta}", "{N:7}-{DV}", "CV", "DM", "{UsoBanco:10}"},
        {"457", "UY3", digito237,
         livre237,
         "{Agencia:4}-{DigitoAgencia}/{Cedente:+7}-{DigitoCedente}", "{Carteira:2}/{N:11}-{DV}", "{Carteira:2}", "DM",
         "{UsoBanco}", &SemArquivos},
        {"479", "Bank Boston", Modulo11("{N:8}"),
         "{Cedente:9}{N:14}{DV}8",
         "{Agencia}/{Cedente}", "{N:>14}-{DV}", "{Carteira:<3}"},
        {"604", "BANCO INDUSTRIAL DO BRASIL", digitoAtacado,
         livreAtacado,
         "{Agencia:4}{DigitoAgencia:1}/{Cedente:8}{DigitoCedente:1}", numeroAtacado, "{Carteira:3}"},
        {"643", "Banco Pine S/A", digitoAtacado,
         livreAtacado,
         "{Agencia:4}/{Cedente:7}", "{Agencia:4}/{Carteira:3}/{N:10}{DV}", "{Carteira:3}", "DM", "{UsoBanco}"},
        {"653", "Banco Indusval S. A. - Voiter", Modulo10("{N:8}"),
         "30000{N:8}{EmpresaBanco:8}0000",
         "{Agencia:4}/{Cedente:9}-{DigitoCedente}", "{N:8}", "{Carteira:3}", "DM", aparado, &ArquivosItau},
        {"707", "DAYCOVAL", digitoAtacado,
         livreAtacado,
         "{Agencia:4}-{DigitoAgencia}/{Cedente:7}-{DigitoCedente}", "{Agencia:4}{DigitoAgencia}/{Carteira:3}/{N:10}-{DV}",
         "{Carteira:3}", "DM", "{UsoBanco}", &SemArquivos},
        {"745", "CITIBANK", Modulo11("{N:11}"),
         "3{Carteira:3}{Convenio:9}{N:11}{DV}",
         "{Agencia:4}/{Convenio:9}", "{N:10}-{DV}", "{Carteira}",
         Especies({{edDuplicataMercantil, "DM"}, {edDuplicataMercantialIndicacao, "DMI"}})},
    };
    // clang-format on
}

const Banco* Procura(const QString& codigo)
{
    // Built on the first call and never changed afterwards, so pointers into it stay valid until
    // the program ends.
    static const std::vector<Banco> bancos = Tabela();
    const auto banco = std::ranges::find(bancos, codigo, &Banco::Codigo);
    return banco == bancos.end() ? nullptr : &*banco;
}

} // namespace

QString Banco::UsoBancoAparado(const TBolTitulo& titulo)
{
    // Trimmed so that spaces around the text neither reach the boleto nor affect the comparison in
    // SeHaUsoBanco.
    return Trim(titulo.Conta().UsoBanco);
}

const Banco& RegrasDoBanco(const QString& codigo, const char* erro)
{
    // Short codes are filled to the table's three digits, so "1" finds "001". The error text shows
    // the filled form too.
    const Banco* banco = Procura(ComZeros(codigo, 3));
    // Raise has to leave by an exception, because the pointer is dereferenced right after. `erro`
    // needs a %1 for the code.
    if (!banco)
        Raise(QString(erro).arg(ComZeros(codigo, 3)));
    return *banco;
}

const Banco& RegrasDoTitulo(const TBolTitulo& titulo)
{
    constexpr char Indisponivel[] = "Os boletos para o banco %1 não estão disponíveis";
    // Bank 229 has no boletos of its own: it collects as a correspondent of bank 237.
    if (titulo.Conta().Banco.Codigo == "229")
        Raise(QString(Indisponivel).arg("237"));
    // The reference points into the shared table, so callers may keep it but do not own it.
    return RegrasDoBanco(titulo.Conta().Banco.Codigo, Indisponivel);
}
