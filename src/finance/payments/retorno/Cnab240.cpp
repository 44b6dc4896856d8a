// The CNAB240 payment returns: one reading, and a table for each bank's columns and rules.
#include "finance/payments/retorno/Leitores.h"
#include "finance/payments/retorno/Retorno.h"

#include "finance/cnab/Record.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <QRegularExpression>

namespace {

struct Campo {
    int de = 0;
    int ate = 0;
};

/// Where a processed segment keeps its fields. A field without columns stays empty.
struct Segmento {
    QChar codigo;
    Campo chave, fornecedor, banco, agencia, digitoAgencia, conta, digitoConta;
    Campo valorDocumento, valorPagamento, vencimento, pagamento;
    /// CAMPO_TOTAL: the account; the bank and the name; or, for utility bills, the account only when the bar code is
    /// of the layout's own bank, whose agency and account the bill carries.
    enum Exibe { Conta, Nome, ContaDoBanco } exibe = Conta;
};

struct Codigos : std::array<QString, 5> {
    bool Tem(const QString& codigo) const { return std::ranges::find(*this, codigo) != end(); }
};

struct Execucao;

struct Leiaute {
    std::vector<Segmento> segmentos;
    /// The program tag of the item look-ups; none for a layout that has none.
    const char* programa = "";
    /// The bank whose utility bills carry its agency and account.
    int bancoContaO = 0;
    /// J-52 segments: processed as a J; skipped when column 15 is blank; skipped always.
    enum { SemTesteJ52, J52ComColuna15Branca, J52Sempre } j52 = J52ComColuna15Branca;
    /// How the key field is read: its digits; its text as a number; its digits as a number, 0 when none.
    enum { Digitos, Numero, DigitosOuZero } chave = Digitos;
    /// A key that begins with "T" is a transfer item's, and is looked up among the transfers: read by its digits
    /// alone, as the older readers did, it would name the title item of the same number and book the wrong payment.
    bool transferenciaPorLetra = false;
    /// The file header is read before the records, and not taken for one.
    bool cabecalhoAntes = false;
    /// Each batch is of titles or, with service type "50", of transfers; a row has the first occurrence code only.
    bool lotesDeTransferencia = false;

    void (*inicio)(Execucao&);
    /// Before the item of each record is looked up.
    void (*registro)(Execucao&, const Codigos&) = nullptr;
    void (*situacao)(Execucao&, Colunas&, const Codigos&, const QString& pagamento);
    /// Whether the process button is enabled.
    bool (*fim)(Execucao&) = [](Execucao&) { return true; };
    /// Where a record of the segment keeps its fields, when the record itself says so.
    Segmento (*forma)(const Segmento&, const LinhaRetorno&) = nullptr;
};

struct Execucao {
    LeituraRetorno& leitura;
    bool pagamentoVisto = false;
    bool rejeicaoVista = false;
    QString formaPagamento, tipoServico, tipoLote;

    TF_Processar_Retorno& Form() const { return leitura.Form(); }
};

void Situacao(Colunas& colunas, bool ok, const QString& pagamento, const Variant& agendamento = {})
{
    const Variant data = ok ? DataPagamento(pagamento) : Variant();
    colunas.emplace_back("SITUACAO", ok ? "OK" : "REJEITADO");
    if (!agendamento.IsNull())
        colunas.emplace_back("AGENDAMENTO", agendamento);
    if (ok)
        colunas.emplace_back("DATA_PAGAMENTO", data);
}

void ConfirmaPagamentos(Execucao& run)
{
    run.leitura.Confirma(0, "Confirmação de Pagamentos");
}

// "00" paid, "BD" scheduled, anything else refused.
void SituacaoPadrao(Execucao&, Colunas& colunas, const Codigos& codigos, const QString& pagamento)
{
    if (SemData(pagamento))
        return;
    const bool pago = codigos[0] == "00", agendado = codigos[0] == "BD";
    Situacao(colunas, pago || agendado, pagamento, agendado ? 1 : 0);
}

const Campo ChaveA{74, 93}, ChaveJ{183, 202}, ChaveO{123, 142}, ChaveN{18, 37};
const Campo VencimentoA{94, 101}, VencimentoJO{92, 99}, DataN{88, 95};

const Segmento A{'A',      ChaveA,   {44, 73},   {21, 23},   {24, 28},    {29, 29},
                 {30, 41}, {42, 42}, {163, 177}, {163, 177}, VencimentoA, {155, 162}};
const Segmento J{'J',        ChaveJ,       {62, 91},   {18, 20},      {}, {}, {}, {}, {153, 167},
                 {153, 167}, VencimentoJO, {145, 152}, Segmento::Nome};
const Segmento O{'O',
                 ChaveO,
                 {62, 91},
                 {18, 20},
                 {38, 41},
                 {},
                 {42, 48},
                 {},
                 {108, 122},
                 {108, 122},
                 VencimentoJO,
                 {100, 107},
                 Segmento::ContaDoBanco};
const Segmento N{'N', ChaveN, {58, 87}, {1, 3}, {}, {}, {}, {}, {96, 110}, {96, 110}, DataN, DataN};

const Leiaute Generico{
    .segmentos = {A, J, O, N},
    .programa = "/*PRG #8027*/",
    .bancoContaO = 356,
    .transferenciaPorLetra = true,
    .inicio = ConfirmaPagamentos,
    .situacao = SituacaoPadrao,
};

Segmento ComValores(Segmento segmento, Campo documento, Campo pago, Campo pagamento)
{
    segmento.valorDocumento = documento;
    segmento.valorPagamento = pago;
    segmento.pagamento = pagamento;
    return segmento;
}

const Leiaute Real{
    .segmentos = {ComValores(A, {120, 134}, {120, 134}, VencimentoA), J, O, N},
    .programa = "/*PRG #7967*/",
    .bancoContaO = 356,
    .j52 = Leiaute::SemTesteJ52,
    .chave = Leiaute::Numero,
    .cabecalhoAntes = true,
    .inicio = ConfirmaPagamentos,
    .situacao =
        [](Execucao&, Colunas& colunas, const Codigos& codigos, const QString& pagamento) {
            if (!SemPagamento(pagamento))
                Situacao(colunas, codigos[0] == "00" || codigos[0] == "BD", pagamento);
        },
};

const Segmento ItauA = ComValores(A, {120, 134}, {163, 177}, {155, 162});
const Segmento ItauJ = ComValores(J, {100, 114}, {153, 167}, {145, 152});

// The bill and the tax keep their fields further on.
Segmento ItauO()
{
    Segmento o = ComValores(O, {122, 136}, {122, 136}, {137, 144});
    o.chave = {175, 194};
    o.fornecedor = {66, 95};
    o.vencimento = {96, 103};
    return o;
}

Segmento ItauN()
{
    Segmento n = ComValores(N, {44, 58}, {86, 100}, {100, 107});
    n.chave = {196, 215};
    n.fornecedor = {166, 195};
    n.vencimento = {100, 107};
    return n;
}

/// Itaú's tax segment fills columns 18 to 165 by the tax's form (columns 18-19), as the remittance wrote it: the
/// amount due, the amount paid, the due date and the day of payment stand elsewhere in each. A form that is none of
/// these keeps the positions of the INSS form. Read at the INSS form's columns, a DARF, a GARE or an IPVA would book
/// its amounts and dates from its tax codes and reference fields, and the bank returns the segment as it was sent.
Segmento ItauTributo(const Segmento& segmento, const LinhaRetorno& linha)
{
    struct Forma {
        const char* codigos;
        Campo documento, pago, vencimento, pagamento;
    };
    static const Forma formas[] = {
        {"01", {44, 57}, {86, 99}, {100, 107}, {100, 107}},      // GPS
        {"02 03", {64, 77}, {106, 119}, {120, 127}, {128, 135}}, // DARF, DARF of the simplified regime
        {"05", {83, 96}, {125, 138}, {139, 146}, {147, 154}},    // GARE
        {"07 08", {67, 80}, {95, 108}, {109, 116}, {117, 124}},  // IPVA, DPVAT
    };
    const QString codigo = linha.Texto(18, 19);
    if (segmento.codigo != 'N' || codigo.size() != 2)
        return segmento;
    for (const Forma& forma : formas)
        if (QString(forma.codigos).split(' ').contains(codigo)) {
            Segmento n = ComValores(segmento, forma.documento, forma.pago, forma.pagamento);
            n.vencimento = forma.vencimento;
            return n;
        }
    return segmento;
}

/// The same segment, with the bank's code at the start of the line.
Segmento ComBancoNoInicio(Segmento segmento)
{
    segmento.banco = {1, 3};
    return segmento;
}

const Leiaute Itau{
    .segmentos = {ItauA, ItauJ, ItauO(), ItauN()},
    .programa = "/*PRG# 7327*/",
    .bancoContaO = 341,
    .j52 = Leiaute::SemTesteJ52,
    .chave = Leiaute::Numero,
    .cabecalhoAntes = true,
    .inicio = [](Execucao& run) { run.Form().ConfirmacaoAgendamento = 1; },
    // The caption shows the kind of the last record.
    .registro =
        [](Execucao& run, const Codigos& codigos) {
            run.pagamentoVisto |= codigos.Tem("00");
            if (codigos.Tem("00"))
                ConfirmaPagamentos(run);
            else
                run.leitura.Confirma(1, "Confirmação de Agendamento");
        },
    .situacao =
        [](Execucao& run, Colunas& colunas, const Codigos& codigos, const QString& pagamento) {
            if (SemPagamento(pagamento))
                return;
            const bool ok = run.Form().ConfirmacaoAgendamento != 1 || codigos.Tem("BD");
            run.rejeicaoVista |= !ok;
            Situacao(colunas, ok, pagamento);
        },
    .fim =
        [](Execucao& run) {
            run.Form().ConfirmacaoAgendamento = run.pagamentoVisto ? 0 : 1;
            return run.pagamentoVisto || run.rejeicaoVista;
        },
    .forma = ItauTributo,
};

const Segmento SantanderI{'I',        {136, 155}, {33, 72},   {1, 3},        {}, {}, {}, {}, {113, 127},
                          {113, 127}, {128, 135}, {128, 135}, Segmento::Nome};

const Leiaute Santander{
    .segmentos = {ItauA, SantanderI, ComBancoNoInicio(ItauJ), ComBancoNoInicio(O), N},
    .cabecalhoAntes = true,
    .inicio =
        [](Execucao& run) {
            run.Form().ConfirmacaoAgendamento = 1;
            if (LinhaRetorno{run.leitura.Linha(0), 1}.Bruto(143, 143) == "1")
                run.leitura.RecusaRemessa();
        },
    .registro =
        [](Execucao& run, const Codigos& codigos) {
            if (codigos.Tem("00")) {
                ConfirmaPagamentos(run);
                run.pagamentoVisto = true;
            }
        },
    .situacao =
        [](Execucao&, Colunas& colunas, const Codigos& codigos, const QString& pagamento) {
            if (!SemPagamento(pagamento))
                Situacao(colunas, codigos.Tem("00"), pagamento);
        },
    .fim =
        [](Execucao& run) {
            run.Form().ConfirmacaoAgendamento = run.pagamentoVisto ? 0 : 1;
            return run.pagamentoVisto;
        },
};

// The payment date of a credit is its due date; cents follow the whole digits.
Segmento HsbcA()
{
    Segmento a = ComValores(A, {122, 134}, {122, 134}, VencimentoA);
    a.chave = {74, 89};
    a.digitoAgencia = {};
    return a;
}

const Leiaute HSBC{
    .segmentos = {HsbcA(), ComValores(J, {155, 167}, {155, 167}, {145, 152})},
    .programa = "/*PRG# 7328*/",
    .j52 = Leiaute::SemTesteJ52,
    .chave = Leiaute::Numero,
    .cabecalhoAntes = true,
    .lotesDeTransferencia = true,
    // A consistency file answers a scheduling.
    .inicio =
        [](Execucao& run) {
            const int consistencia = static_cast<int>(StrToInt(LinhaRetorno{run.leitura.Linha(0), 1}.Bruto(181, 181)));
            run.leitura.Confirma(consistencia,
                                 consistencia == 1 ? "Consistência de Arquivo" : "Confirmação de Pagamentos");
        },
    .situacao =
        [](Execucao& run, Colunas& colunas, const Codigos& codigos, const QString& pagamento) {
            if (SemPagamento(pagamento))
                return;
            const bool consistencia = run.Form().ConfirmacaoAgendamento == 1;
            const bool ok = codigos[0] == (consistencia ? "BD" : "00");
            run.rejeicaoVista |= consistencia && !ok;
            Situacao(colunas, ok, pagamento);
        },
    .fim = [](Execucao& run) { return run.Form().ConfirmacaoAgendamento != 1 || run.rejeicaoVista; },
};

const Leiaute BradescoCNAB240{
    .segmentos = {A, J, O, N},
    .programa = "/*PRG #8027*/",
    .bancoContaO = 356,
    .j52 = Leiaute::J52Sempre,
    .chave = Leiaute::DigitosOuZero,
    .transferenciaPorLetra = true,
    .inicio = ConfirmaPagamentos,
    .situacao = SituacaoPadrao,
};

bool EJ52(const Leiaute& leiaute, const LinhaRetorno& linha)
{
    switch (leiaute.j52) {
    case Leiaute::SemTesteJ52:
        return false;
    case Leiaute::J52ComColuna15Branca:
        return linha.Bruto(15, 15) == " " && linha.Bruto(18, 19) == "52";
    case Leiaute::J52Sempre:
        return linha.Texto(18, 19) == "52";
    }
    return false;
}

/// The digits of the text as a number; 0 when it has none, or too many.
Variant ValorSomenteDigitos(const QString& texto)
{
    const QString digitos = SomenteNumeros(texto);
    return digitos.isEmpty() ? Variant(0) : Variant(TryStrToInt(digitos).value_or(0));
}

struct Chave {
    Variant numero;
    QString exibida;
    bool transferencia = false;
};

// A key read by its digits is the kind letter and the item's number, as the remittance wrote it. Anything else in it
// would make another item's key of what is left ("D3X" is item 3), so the file is refused, naming the line and field.
// A key without a digit names no item at all: its record is passed over like one whose item is not found.
void ConfereChave(const QString& campo, int linha, Campo colunas)
{
    static const QRegularExpression chave("^[DT]?[0-9]*$");
    if (SomenteNumeros(campo).isEmpty())
        return;
    if (!chave.match(campo).hasMatch())
        Raise(QString("Linha %1: a chave do pagamento \"%2\" (colunas %3 a %4) não é a letra do tipo seguida do número "
                      "do item. O arquivo não foi lido.")
                  .arg(linha)
                  .arg(campo)
                  .arg(colunas.de)
                  .arg(colunas.ate));
}

Chave LeChave(const Leiaute& leiaute, const QString& campo)
{
    const QString digitos = SomenteNumeros(campo);
    switch (leiaute.chave) {
    case Leiaute::Digitos:
        return {ChaveNumerica(digitos), digitos, leiaute.transferenciaPorLetra && campo.startsWith('T')};
    case Leiaute::Numero:
        return {ChaveNumerica(campo), campo};
    case Leiaute::DigitosOuZero: {
        const Variant numero = ValorSomenteDigitos(campo);
        return {numero, numero.AsString(), leiaute.transferenciaPorLetra && campo.startsWith('T')};
    }
    }
    return {};
}

Variant Texto(const LinhaRetorno& linha, Campo campo)
{
    return campo.de ? Variant(linha.Texto(campo.de, campo.ate)) : Variant();
}

Variant Numero(const LinhaRetorno& linha, Campo campo)
{
    return campo.de ? linha.Numero(campo.de, campo.ate) : Variant();
}

void LeDetalhe(Execucao& run, const Leiaute& leiaute, const Segmento& segmento, const LinhaRetorno& linha, int id,
               int numeroLinha)
{
    Codigos codigos;
    for (int i = 0; i < 5; ++i)
        codigos[i] = linha.Texto(231 + 2 * i, 232 + 2 * i);
    if (leiaute.registro)
        leiaute.registro(run, codigos);

    const bool loteDeTransferencia = leiaute.lotesDeTransferencia && run.tipoLote == "T";
    const Campo campoChave = loteDeTransferencia ? Campo{74, 89} : segmento.chave;
    const QString campo = linha.Chave(campoChave.de, campoChave.ate);
    if (leiaute.chave != Leiaute::Numero)
        ConfereChave(campo, numeroLinha, campoChave);
    const Chave chave = LeChave(leiaute, campo);
    const auto item = chave.transferencia || loteDeTransferencia ? run.leitura.Transferencia(chave.numero)
                                                                 : run.leitura.Item(chave.numero);
    if (!item)
        return;

    const Variant banco = Numero(linha, segmento.banco);
    const bool contaDoBanco = segmento.exibe == Segmento::ContaDoBanco && !banco.IsNull() &&
                              banco.AsInteger() == leiaute.bancoContaO && leiaute.bancoContaO;
    const bool semConta = segmento.exibe == Segmento::ContaDoBanco && !contaDoBanco;
    Colunas colunas{
        {"ID", id},
        {"FORNECEDOR", Texto(linha, segmento.fornecedor)},
        {"BANCO", banco},
        {"AGENCIA", semConta ? Variant() : Texto(linha, segmento.agencia)},
        {"DIGITO_AGENCIA", Texto(linha, segmento.digitoAgencia)},
        {"CONTA_CORRENTE", semConta ? Variant() : Numero(linha, segmento.conta)},
        {"DIGITO_CONTA_CORRENTE", Texto(linha, segmento.digitoConta)},
        {"NUMERO_PAGAMENTO", chave.exibida},
        {"VALOR_DOCUMENTO", linha.Valor(segmento.valorDocumento.de, segmento.valorDocumento.ate)},
        {"VALOR_PAGAMENTO", linha.Valor(segmento.valorPagamento.de, segmento.valorPagamento.ate)},
        {"TIPO_DOCUMENTO", leiaute.lotesDeTransferencia ? ChaveNumerica(run.tipoServico) : Variant(0)},
        {"FORMA_PAGAMENTO", ChaveNumerica(run.formaPagamento)},
        {"DATA_VENCIMENTO", DataOuNada(linha.Texto(segmento.vencimento.de, segmento.vencimento.ate))},
        {"CODIGO_BANCO", linha.Numero(1, 3)},
    };
    colunas.emplace_back("CAMPO_TOTAL", segmento.exibe == Segmento::Conta || contaDoBanco
                                            ? ContaExibida(colunas)
                                            : banco.AsString() + "/" + Texto(linha, segmento.fornecedor).AsString());
    for (int i = 0; i < (leiaute.lotesDeTransferencia ? 1 : 5); ++i)
        colunas.emplace_back(QString("IR%1").arg(i + 1), codigos[i]);
    if (leiaute.lotesDeTransferencia)
        colunas.emplace_back("TIPO", run.tipoLote);
    leiaute.situacao(run, colunas, codigos, linha.Texto(segmento.pagamento.de, segmento.pagamento.ate));
    run.leitura.Insere(*item, colunas);
}

void Processa(F_Processar_Retorno_Var& form, const Leiaute& leiaute)
{
    LeituraRetorno leitura(
        form, 240, [](const QString& linha, int, int) { return Cut(linha, 8, 8) == "3"; },
        leiaute.cabecalhoAntes ? [](const QString& linha) { return Cut(linha, 8, 8) == "0"; } : ECabecalho{},
        leiaute.programa);
    Execucao run{leitura};
    leiaute.inicio(run);

    int processados = 0;
    for (int indice = leiaute.cabecalhoAntes ? 1 : 0; indice < leitura.L() && processados < leitura.L() - 2; ++indice) {
        const LinhaRetorno linha{leitura.Linha(indice), indice + 1};
        const QString tipoRegistro = linha.Bruto(8, 8);
        if (tipoRegistro == "1") {
            run.formaPagamento = linha.Texto(12, 13);
            run.tipoServico = linha.Texto(10, 11);
            run.tipoLote = run.tipoServico == "50" ? "T" : "D";
            continue;
        }
        if (tipoRegistro != "3")
            continue;
        const QString codigo = linha.Bruto(14, 14);
        const auto segmento =
            std::ranges::find(leiaute.segmentos, codigo.isEmpty() ? QChar() : codigo[0], &Segmento::codigo);
        if (segmento == leiaute.segmentos.end() || (segmento->codigo == 'J' && EJ52(leiaute, linha)))
            continue;
        LeDetalhe(run, leiaute, leiaute.forma ? leiaute.forma(*segmento, linha) : *segmento, linha, ++processados,
                  indice + 1);
    }
    leitura.Termina(leiaute.fim(run));
}

} // namespace

void ProcessarRetornoCNAB240(F_Processar_Retorno_Var& F_Processar_Retorno)
{
    Processa(F_Processar_Retorno, Generico);
}

void ProcessarRetornoBrasil(F_Processar_Retorno_Var& F_Processar_Retorno)
{
    Processa(F_Processar_Retorno, Generico);
}

void ProcessarRetornoReal(F_Processar_Retorno_Var& F_Processar_Retorno)
{
    Processa(F_Processar_Retorno, Real);
}

void ProcessarRetornoItau(F_Processar_Retorno_Var& F_Processar_Retorno)
{
    Processa(F_Processar_Retorno, Itau);
}

void ProcessarRetornoSantander(F_Processar_Retorno_Var& F_Processar_Retorno)
{
    Processa(F_Processar_Retorno, Santander);
}

void ProcessarRetornoHSBC(F_Processar_Retorno_Var& F_Processar_Retorno)
{
    Processa(F_Processar_Retorno, HSBC);
}

void ProcessarRetornoBradescoCNAB240(F_Processar_Retorno_Var& F_Processar_Retorno)
{
    Processa(F_Processar_Retorno, BradescoCNAB240);
}
