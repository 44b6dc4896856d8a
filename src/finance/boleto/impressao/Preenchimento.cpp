/*
 * Turns a title into the texts and flags of a boleto that is ready to be drawn. PreencherBoleto
 * refuses a blank or zero our-number and then builds one common section in fixed steps: bank,
 * document, amounts, parties and, for one layout, a last adjustment. Later steps overwrite fields
 * that earlier ones wrote, so their order is part of the result. The common section is then copied
 * once for each section to be printed, and DaSecao changes in the copy what depends on the kind of
 * section. LayoutDoTitulo chooses the layout separately, and a caller may pass another one.
 */
#include "finance/boleto/Campos.h"
#include "finance/boleto/bancos/Bancos.h"
#include "finance/boleto/impressao/Boleto.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"

namespace {

using enum Layout;
using enum TipoSecao;

QString Data(TDateTime data)
{
    return FormatDateTime("dd/mm/yyyy", data);
}

// Zero and negative amounts give an empty text, so the box stays blank instead of showing a zero.
QString SePositivo(Currency valor)
{
    return valor > 0 ? FormatFloat("#,##0.00", valor) : QString();
}

QString Cnpj(const QString& numero)
{
    return "CNPJ: " + FormatarMascara(R"(!00\.000\.000\/0000\-00;0; )", numero);
}

// A payer that is neither a natural nor a legal person gets the bare number, without label or
// mask.
QString Inscricao(const TBolPessoa& pessoa)
{
    if (pessoa.TipoInscricao == tiPessoaFisica)
        return "CPF: " + FormatarMascara(R"(!000\.000\.000\-00;0; )", pessoa.NumeroCPFCGC);
    return pessoa.TipoInscricao == tiPessoaJuridica ? Cnpj(pessoa.NumeroCPFCGC) : pessoa.NumeroCPFCGC;
}

QStringList InstrucoesVariaveis(const TBolTitulo& titulo)
{
    const auto reais = [](Currency valor) { return FormatFloat("R$ #,##0.00", valor); };
    // Without a date the whole phrase is dropped, not just the date, so the instruction ends after
    // the amount.
    const auto prazo = [](const char* texto, TDateTime data) {
        return data.IsEmpty() ? QString() : texto + Data(data);
    };
    // A rebate without a date of its own runs until the due date. The discount and the interest
    // have no such fallback: their lines simply name no date.
    const TDateTime abatimento = titulo.DataAbatimento.IsEmpty() ? titulo.DataVencimento : titulo.DataAbatimento;

    QStringList linhas;
    if (!titulo.DataProtesto.IsEmpty())
        linhas << "Protestar em " + Data(titulo.DataProtesto);
    if (titulo.ValorAbatimento != 0)
        linhas << "Conceder abatimento de " + reais(titulo.ValorAbatimento) + " para pagamento até " + Data(abatimento);
    if (titulo.ValorDesconto != 0)
        linhas << "Conceder desconto de " + reais(titulo.ValorDesconto) +
                      prazo(" para pagamento até ", titulo.DataDesconto);
    if (titulo.ValorMoraJuros != 0)
        linhas << "Cobrar juros de " + reais(titulo.ValorMoraJuros) + " por dia de atraso" +
                      prazo(" para pagamento a partir de ", titulo.DataMoraJuros);
    return linhas;
}

// The common layout shows a picture for these banks only; every other prints its name. The layouts of a single bank
// always show their own.
const QStringList ComLogotipo{"033", "246", "212", "748", "341", "653", "707", "224",
                              "756", "643", "329", "604", "457", "094", "399", "356"};

// Gives an empty image both for a bank outside the list in the common layout and for a missing
// picture file. Bank 237 in TBoleto returns before the disk is looked at, while bank 104 in
// TBoleto104 looks for 104.png in the configured folder, or in "logos" beside the executable when
// none is set.
PrintImage Logotipo(const QString& banco, Layout layout)
{
    if (layout == Layout::TBoleto && !ComLogotipo.contains(banco))
        return {};
    const QString pasta = Setting("Boleto", "Logotipos", ExecutableFolder() + "logos");
    const QString arquivo = JoinPath(pasta, banco + ".png");
    return FileExists(arquivo) ? PrintImage::FromFile(arquivo) : PrintImage();
}

class Preenchimento {
public:
    Preenchimento(const TBolTitulo& titulo, Layout layout) : titulo(titulo), layout(layout) {}

    Boleto Preenche() const
    {
        // The values follow the order of Boleto's members. The bar code is worked out once here
        // and handed to DaSecao, so the bars and the digitable line come from the same code.
        Boleto boleto{layout, TituloDoRelatorio(), Logotipo(banco, layout), Instrucoes(), titulo.CodigoBarra(), {}};
        Secao comum;
        PreencheBanco(comum);
        PreencheDocumento(comum);
        PreencheValores(comum);
        PreenchePartes(comum);
        // Must come after the other steps, because it replaces the our-number, species, acceptance
        // and cedente address that they have just written.
        if (layout == TBoletoSemRegistro)
            AjustaSemRegistro(comum);

        // This is the order of the sections in the boleto. The compensation section has to stay
        // last: ImagemFichaCompensacao crops the foot of the page to get it.
        for (const TipoSecao tipo : {ComprovanteEntrega, ReciboPagador, FichaRegistro, FichaCompensacao})
            if (Imprime(tipo))
                boleto.Secoes.push_back(DaSecao(comum, tipo, boleto.CodigoBarra));
        return boleto;
    }

private:
    // The payer's receipt and the compensation section are printed whatever the title says; the
    // other two depend on its flags.
    bool Imprime(TipoSecao tipo) const
    {
        return (tipo != ComprovanteEntrega || titulo.ImprimeComprovanteEntrega == aSim) &&
               (tipo != FichaRegistro || titulo.ImprimeFichaRegistro == tSim);
    }

    QString TituloDoRelatorio() const
    {
        // The three values are filled in by a single call of arg, so a "%1" inside a name is not
        // taken for a placeholder. The preview trims the leading space of the second form.
        return QString(layout == TBoletoSemRegistro ? "Cobrança - %1 - %2 - Sacado: %3"
                                                    : " Cobrança - %1  %2 - Sacado: %3")
            .arg(titulo.NumeroDocumento, nomeBanco, titulo.Sacado.Nome);
    }

    QStringList Instrucoes() const
    {
        const QStringList proprias = titulo.Instrucoes;
        const QStringList variaveis =
            titulo.GeraObsevacaoPadraoVariaveis == 1 ? InstrucoesVariaveis(titulo) : QStringList();
        // Bank 329 shows the title's own instructions before the generated ones; the other banks
        // show them after.
        QStringList linhas = banco == "329" ? proprias + variaveis : variaveis + proprias;
        // Correspondent 320 adds the cedente's name, CNPJ and address below the instructions,
        // except in TBoleto021. The line about the fiduciary assignment comes first, but is left
        // out in the layout without registration.
        if (correspondente != "320" || layout == TBoleto021)
            return linhas;

        const TBolEndereco& e = cedente.Endereco;
        if (layout != TBoletoSemRegistro)
            linhas << "Titulo cedido fiduciariamente, não pagar diretamente a " + cedente.RazaoSocial;
        linhas << cedente.RazaoSocial + " CNPJ: " + cedente.NumeroCPFCGC;
        linhas << e.Rua + ", " + e.Numero + " - " + QStringList{e.CEP, e.Bairro, e.Cidade, e.Estado}.join(' ');
        return linhas;
    }

    void PreencheBanco(Secao& secao) const
    {
        const Banco& regras = RegrasDoTitulo(titulo);
        secao.txtNomeBanco = nomeBanco;
        secao.txtAgenciaCodigoCedente = regras.AgenciaCodigoCedente(titulo);
        secao.txtNossoNumero = regras.NossoNumero(titulo);
        secao.txtCarteira = regras.Carteira(titulo);
        secao.txtEspecieDocumento = banco == "399" ? "PD" : regras.EspecieDocumento(titulo);
        secao.txtUsoBanco = regras.UsoBanco(titulo);
        secao.txtCIP = titulo.Conta().CIP;
        secao.txtEspecieMoeda = banco == "399" ? "REAL" : "R$";
        // The write-off code repeats the our-number as the bank's rules print it, so it is copied
        // after that field is set. It stays empty for bank 399 without registration.
        if (banco != "399" || titulo.CobrancaRegistrada != 0)
            secao.txtCodigoBaixa = secao.txtNossoNumero;
        // Compares the portfolio as the bank's rules write it, not the title's raw value: for bank
        // 033 that has three digits, as in "019".
        if (banco == "033" && secao.txtCarteira == "101")
            secao.txtCarteira = "RCR";
        if (banco == "004")
            secao.FonteNomeBanco = 11;
        if (banco == "001")
            secao.FonteLocalPagamento = 9;
        if (layout == TBoleto021)
            secao.txtChaveASBACE = "CHAVE ASBACE: " + titulo.ChaveASBACE;
    }

    void PreencheDocumento(Secao& secao) const
    {
        // Bank 409 keeps the capitals and small letters of the title; for the others the text is
        // put in capitals.
        secao.txtLocalPagamento = banco == "409" ? titulo.LocalPagamento : AnsiUpperCase(titulo.LocalPagamento);
        secao.txtDataVencimento = Data(titulo.DataVencimento);
        secao.txtDataDocumento = Data(titulo.DataDocumento);
        secao.txtNumeroDocumento = titulo.NumeroDocumento;
        secao.txtAceite = titulo.AceiteDocumento == adSim ? "S" : "N";
        // This is the day of printing, not a date stored in the title, so a boleto printed again
        // tomorrow shows tomorrow's date.
        secao.txtDataProcessamento = Data(Today());
    }

    void PreencheValores(Secao& secao) const
    {
        secao.txtValorDocumento = FormatFloat("#,##0.00", titulo.ValorDocumento);
        // An unregistered title of bank 341 shows no portfolio. Clearing it works only because
        // PreencheBanco has already run. The return leaves the three optional amounts empty.
        if (banco == "341" && titulo.CobrancaRegistrada == 0) {
            secao.txtCarteira.clear();
            secao.OcultaOutrosValores = true;
            return;
        }
        secao.txtValorDescontoAbatimento = SePositivo(titulo.DescontoAbatimento);
        secao.txtValorMoraMultaB = SePositivo(titulo.ValorOutrosCreditos);
        secao.txtValorCobrado = SePositivo(titulo.ValorCobrado);
    }

    void PreenchePartes(Secao& secao) const
    {
        const TBolEndereco& e = titulo.Sacado.Endereco;
        secao.txtEnderecoCedente = IsBlank(cedente.EnderecoCedente) ? QString() : cedente.EnderecoCedente;
        secao.txtSacadoNome = AnsiUpperCase(titulo.Sacado.Nome);
        secao.txtSacadoCPFCGC = Inscricao(titulo.Sacado);
        secao.txtSacadoRuaNumeroComplemento = AnsiUpperCase(e.Rua + ", " + e.Numero + "   " + e.Complemento);
        secao.txtSacadoCEPBairroCidadeEstado = AnsiUpperCase(
            QStringList{FormatarMascara("00000-000;0; ", e.CEP), e.Bairro, e.Cidade, e.Estado}.join("    "));
        // A guarantor without a name leaves both fields empty, even when a tax number is filled
        // in.
        if (!IsBlank(titulo.SacadoAvalista.Nome)) {
            secao.txtSacadoAvalistaNome = AnsiUpperCase(titulo.SacadoAvalista.Nome);
            secao.txtSacadoAvalistaCPFCGC = Cnpj(titulo.SacadoAvalista.NumeroCPFCGC);
        }
    }

    // Puts the title's raw our-number in place of the one formatted by the bank's rules. The
    // write-off code was copied earlier and is not touched here.
    void AjustaSemRegistro(Secao& secao) const
    {
        secao.txtNossoNumero = titulo.NossoNumero;
        secao.txtParcela = titulo.Parcela;
        secao.txtCedenteRuaNumeroComplementoBairro = cedente.Endereco.Rua;
        secao.txtCedenteCEPEstado = cedente.Endereco.Complemento;
        secao.txtEnderecoCedente = secao.txtEspecieDocumento = secao.txtAceite = QString();
    }

    // The section is taken by value: what is changed for one kind does not reach the next copy of
    // the common section.
    Secao DaSecao(Secao secao, TipoSecao tipo, const TBolCodBar& codigo) const
    {
        secao.Tipo = tipo;
        secao.txtCodigoBanco = CodigoBanco(tipo);
        // The delivery receipt of these banks has no picture of them: its header is the code box alone.
        if (tipo == ComprovanteEntrega && layout == TBoleto && IsOneOf(banco, {"707", "224"})) {
            secao.MostraLogotipo = false;
            secao.txtNomeBanco.clear();
        }
        secao.lblLocalPagamento = RotuloLocalPagamento(tipo);
        secao.txtNomeCedente = NomeCedente(tipo);
        secao.lblInstrucoes = RotuloInstrucoes(tipo);
        // The digitable line stands on the compensation section in every layout, and on the
        // payer's receipt where LinhaNoRecibo allows it. The other two kinds keep it empty.
        if (tipo == FichaCompensacao || (tipo == ReciboPagador && LinhaNoRecibo()))
            secao.txtLinhaDigitavel = codigo.LinhaDigitavel();
        if (layout == TBoleto021 && tipo == FichaCompensacao)
            secao.txtEnderecoCedente.clear();
        // In the layout without registration the processing date survives on the delivery receipt
        // alone.
        if (layout == TBoletoSemRegistro && tipo != ComprovanteEntrega)
            secao.txtDataProcessamento.clear();
        return secao;
    }

    // TBoleto104 prints the line whatever the cedente's setting is, and the layout without
    // registration leaves it out whatever the setting is. For the others the setting "1" decides.
    bool LinhaNoRecibo() const
    {
        return layout == TBoleto104 || (layout != TBoletoSemRegistro && cedente.LinhaDigitavelRecibPagador == "1");
    }

    QString CodigoBanco(TipoSecao tipo) const
    {
        static const QMap<QString, QString> proprios{{"094", "094-1"}, {"329", "329-8"}, {"748", "748-X"}};
        // The special cases must come before the map. Bank 094 would otherwise get "094-1" on its
        // delivery receipt as well, where "094-9" is wanted. A bank in neither place gets its code
        // and its own digit, such as "237-2".
        if (banco == "237" && correspondente == "707")
            return "237-4";
        if (banco == "094" && tipo == ComprovanteEntrega)
            return "094-9";
        return proprios.value(banco, banco + "-" + titulo.Conta().Banco.Digito());
    }

    QString RotuloLocalPagamento(TipoSecao tipo) const
    {
        static const QMap<QString, QString> proprios{
            {"001", "Local de Pagamento"},
            {"329", "Local de Pagamento"},
            {"341", "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
            {"399", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
            {"409", "Local de Pagamento:   Até o vencimento pagável em qualquer Banco."},
        };
        // In TBoleto021 the delivery receipt fails this test and gets the short label from the
        // next one. The bank's own label in the map is reached only after both tests.
        if (layout == TBoleto021 && tipo != ComprovanteEntrega)
            return "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)";
        if (layout == TBoleto021 || layout == TBoleto104 || (banco == "237" && IsOneOf(correspondente, {"229", "707"})))
            return "Local de Pagamento";
        return proprios.value(banco,
                              "Local de Pagamento (Pagável preferencialmente em qualquer Agência " + nomeBanco + ")");
    }

    // The first case that fits wins. TBoleto021 gives the bare name except on the registration
    // section, correspondent 707 adds its bank's name, and the CNPJ is added for the layout
    // without registration or for correspondent 637. A blank CNPJ leaves the name alone.
    QString NomeCedente(TipoSecao tipo) const
    {
        const QString nome = AnsiUpperCase(cedente.Nome);
        if (layout == TBoleto021 && tipo != FichaRegistro)
            return nome;
        if (correspondente == "707")
            return nome + " / BANCO DAYCOVAL S.A";
        const bool comCnpj = layout == TBoletoSemRegistro || (correspondente == "637" && tipo != ComprovanteEntrega);
        return comCnpj && !IsBlank(cedente.NumeroCPFCGC) ? nome + "      CNPJ: " + cedente.NumeroCPFCGC : nome;
    }

    QString RotuloInstrucoes(TipoSecao tipo) const
    {
        const bool doAvalista = titulo.Conta().BoletoResponsabilidade == "S";
        if (layout != TBoleto104)
            return QString("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do %1.)")
                .arg(doAvalista ? "Sacador/Avalista" : "beneficiário");
        // In TBoleto104 the guarantor's text ends with a full stop on the registration section and
        // without one on the others.
        return QString("Instruções (Texto de Responsabilidade do %1)")
            .arg(!doAvalista             ? "Beneficiário"
                 : tipo == FichaRegistro ? "Sacador/Avalista."
                                         : "Sacador/Avalista");
    }

    // A reference, not a copy: the title must outlive this object. PreencherBoleto keeps to that
    // by using the object within a single expression.
    const TBolTitulo& titulo;
    const Layout layout;
    // These initialisers read titulo, and members are initialised in the order of their
    // declaration, so titulo has to stay declared above them.
    const TBolCedente& cedente = titulo.Cedente;
    const QString banco = titulo.Conta().Banco.Codigo;
    const QString nomeBanco = titulo.Conta().Banco.Nome();
    const QString correspondente = titulo.Conta().BancoCorrespondente;
};

} // namespace

Layout LayoutDoTitulo(const TBolTitulo& titulo)
{
    const QString& banco = titulo.Conta().Banco.Codigo;
    // Tested first, because bank 399 with registration uses the common layout.
    if (banco == "399" && titulo.CobrancaRegistrada == 0)
        return TBoletoSemRegistro;
    return banco == "104" ? TBoleto104 : banco == "021" ? TBoleto021 : TBoleto;
}

Boleto PreencherBoleto(const TBolTitulo& titulo, Layout layout)
{
    // The blank test comes first so that StrToFloat is not given an empty text. A number made of
    // zeros, such as "000", is refused like a blank one.
    if (IsBlank(titulo.NossoNumero) || StrToFloat(titulo.NossoNumero) == 0)
        Raise("Nosso Número em branco ou Inválido (" + titulo.NossoNumero + ")!");
    return Preenchimento(titulo, layout).Preenche();
}
