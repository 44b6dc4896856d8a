/*
 * Turns a bank's payment return file into rows on the screen and then into bookings. B_LerClick
 * hands the form to the library named for the bank, which fills Q_Retorno, and keeps the file's
 * digest in hashLido; b_processaClick later walks those same rows inside one transaction. Paid
 * titles go through BaixaPagamento, which compares the row with what was sent before it writes,
 * while transfers and rejections are marked by a single update. Reading has to come before
 * booking, since the rows and the digest both come from it.
 */
#include "host/retorno/U_RetornoPagamentos.h"

#include "host/retorno/U_RetornoPagamentos.sql.h"
#include "host/shell/Host.h"
#include "platform/core/Encoding.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = U_RetornoPagamentos_sql;

TF_RetornoPagamentos::TF_RetornoPagamentos() : TF_Processar_Retorno("Processar Arquivo Retorno")
{
    // B_LerClick passes this variable to the reader, so it has to point at the form before a file
    // can be read.
    F_Processar_Retorno = this;
    Q_Bancos.SetSQL(sql::Q_Bancos);
    Q_Retorno.SetSQL(sql::Q_Retorno);
    // Changes to the rows stay in the data set, and nothing here applies them; the bookings go
    // through their own SQL statements.
    Q_Retorno.CachedUpdates = true;
    Q_LocalizaPagamento.SetSQL(sql::Q_LocalizaPagamento);
    Q_Ocorrencias.SetSQL(sql::Q_Ocorrencias);
    Arrange();

    Q_Bancos.Open();
    Q_Retorno.Open();
    // Takes out the row the query opens with, so the grid starts empty. AfterScroll is attached
    // after this, so that neither the opening nor the deletion looks up occurrences.
    Q_Retorno.Delete();
    Q_Retorno.AfterScroll = [this] { MostraOcorrencias(); };
    B_Arquivo.OnClick = {this, &TF_RetornoPagamentos::B_ArquivoClick};
    Edit2.SetLookupButton(B_Arquivo);
    B_Ler.OnClick = {this, &TF_RetornoPagamentos::B_LerClick};
    b_processa.OnClick = {this, &TF_RetornoPagamentos::b_processaClick};
    B_Sair.OnClick = {this, &TForm::Close};
    B_Sair.IsCancel = true;
}

void TF_RetornoPagamentos::Arrange()
{
    SetSize(130, 30);
    SetBody(Column{
        Form{{"Banco", Row{C_Banco, Stretch}}, {"Arquivo", Row{Edit2, B_Arquivo, B_Ler}}},
        Label8,
        Grow(G_Retorno, 3),
        Group{"Ocorrências", G_Ocorrencias},
    });
    SetFooter(Row{Stretch, b_processa, B_Sair});
    // The choices change the display alone: b_processaClick compares the stored code, so a row
    // shown as Transferência is tested as "T".
    G_Retorno.SetColumns({
        {"ID", "Id"},
        {"SITUACAO", "Situação", Col::Width{10}},
        {"DIVERGENCIA", "Divergência", Col::Width{30}},
        {"TIPO", "Tipo", Col::Choices{{{"D", "Título"}, {"T", "Transferência"}}}},
        {"NUMERO_PAGAMENTO", "Chave Item", Col::Width{10}},
        {"NUMERO_TITULO", "Chave Título", Col::Width{10}},
        {"CGC", "CPF/CNPJ", Col::Width{15}},
        {"FORNECEDOR", "Favorecido", Col::Width{30}},
        {"CAMPO_TOTAL", "Banco/Agência/Conta", Col::Width{30}},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"DATA_PAGAMENTO", "Data Pagamento"},
        {"VALOR_DOCUMENTO", "Valor Documento", ",0.00", Col::Sum},
        {"VALOR_PAGAMENTO", "Valor Pago", ",0.00", Col::Sum},
        {"IR1", "Ocorrência", Col::Width{4}},
        {"AGENDAMENTO", "Agendado", Col::Choices{{{1, "Sim"}, {0, "Não"}}}},
    });
    G_Ocorrencias.SetColumns({{"CODIGO", "Código"}, {"DESCRICAO", "Descrição", Col::Width{80}}});
}

// The dialog starts where the paying account's returns arrive, as the sending screen writes to the bank's folder.
void TF_RetornoPagamentos::B_ArquivoClick()
{
    // Without a bank there is nothing to look the folder up by. An empty path is not resolved
    // either, and the dialog then gets no starting folder.
    const QString pasta = C_Banco.KeyValue().IsNull()
                              ? QString()
                              : SelectValue(sql::PastaRetorno, {{"BANCO", C_Banco.KeyValue()},
                                                                {"EMPRESA", Host::Current().Login().company}})
                                    .AsString();
    // A dialog closed without a choice gives no value, and the path already in Edit2 is kept.
    if (const auto path = AskFileToOpen({.title = "Arquivo de retorno",
                                         .filter = "Retorno|*.ret;*.txt|Todos|*.*",
                                         .folder = pasta.isEmpty() ? QString() : ResolvePath(pasta)}))
        Edit2.SetText(*path);
}

void TF_RetornoPagamentos::FormKeyDown(KeyEvent& key)
{
    if (key.Is(Qt::Key_F3)) {
        key.Swallow();
        B_ArquivoClick();
    }
}

// A file whose write-offs were booked already is told, with when and by whom; so is a file in which nothing is left
// to book.
void TF_RetornoPagamentos::B_LerClick()
{
    // Both checks count on Refuse leaving the method, as no return follows it.
    if (C_Banco.KeyValue().IsNull())
        Refuse("Informe o banco.", C_Banco);
    if (Edit2.Text().trimmed().isEmpty())
        Refuse("Informe o arquivo de retorno.", Edit2);
    // What an earlier file left is dropped before the reader starts. If the reader raises,
    // hashLido stays empty, so the old digest cannot be recorded for other rows.
    b_processa.SetEnabled(false);
    hashLido.clear();
    // The library's name comes from the current row of Q_Bancos, which must be the bank chosen in
    // C_Banco. This method does not turn b_processa on; that is left to the reader, through the
    // form it is given.
    Host::Current().Felmar.Call(Q_Bancos["RETORNO_PAGAMENTO_ELETRONICO"].AsString(), F_Processar_Retorno);
    MostraOcorrencias();
    // The digest covers the file's bytes, not its payments: the same lines saved with other line
    // ends count as another file.
    hashLido = QString::fromLatin1(Sha256(ReadFile(Edit2.Text())).toHex());
    TQuery processado(sql::RetornoProcessado);
    processado.Reopen({{"HASH", hashLido}});
    const QString nada = "Nenhum pagamento do arquivo está em aberto para baixa.";
    // The button depends on whether rows are left, not on the digest: a file processed before can
    // still be booked for payments that remain open.
    if (Q_Retorno.IsEmpty())
        b_processa.SetEnabled(false);
    if (!processado.IsEmpty())
        Inform(QString("Arquivo de retorno já processado em %1 por %2.")
                   .arg(processado["DATA"].AsString(), processado["USUARIO"].AsString()) +
               (Q_Retorno.IsEmpty() ? " " + nada : QString()));
    else if (Q_Retorno.IsEmpty())
        Inform(nada);
}

// The accepted payments are settled, and the rejected ones are marked so that they can be sent again. A row that
// tells nothing, whose item is no longer open, or that the bank paid otherwise than it was sent, is named, so that no
// payment is left out without a word; a divergent one also says why in its row, for the user to decide.
void TF_RetornoPagamentos::b_processaClick()
{
    // Posts an edit still pending in the grid, so that the loop reads what the user sees.
    Q_Retorno.CheckBrowseMode();
    int baixados = 0, rejeitados = 0;
    QStringList semSituacao, naoLocalizados, divergentes;
    // The rows and the record of the file share this transaction. An exception on the way skips
    // the Commit below, so no part of the return is booked alone.
    Transaction transaction;
    for (TDataSet& row : Q_Retorno) {
        const QString situacao = row["SITUACAO"].AsString();
        const QString descricao = QString("%1 - %2 - %3")
                                      .arg(row["ID"].AsString(), row["FORNECEDOR"].AsString(),
                                           FormatFloat(",0.00", row["VALOR_PAGAMENTO"].AsFloat()));
        if (situacao.isEmpty()) {
            semSituacao << descricao;
            continue;
        }
        // An accepted row shown as Agendado is neither settled nor counted. A rejected one goes
        // on, whatever its AGENDAMENTO.
        if (situacao == "OK" && row["AGENDAMENTO"].AsInteger() == 1)
            continue;
        // Text that is neither empty nor OK, such as REJEITADO, counts as a rejection.
        const bool pago = situacao == "OK";
        const Variant retorno = pago ? "O" : "R";
        qint64 itens = 0;
        if (row["TIPO"].AsString() == "T") {
            // The transfer's own number, which every reader shows as the payment's; the title column may hold the
            // company's document, which is any text.
            if (const auto transferencia = TryStrToInt(OnlyDigits(row["NUMERO_PAGAMENTO"].AsString())))
                itens = ExecSQL(sql::BaixaTransferencia,
                                {{"RETORNO", retorno}, {"ID_ITEM_PAGAMENTO_TRANSF", *transferencia}});
        } else if (!row["ID_TITULO_PAGAR_MODALIDADE"].IsNull()) {
            // "D101" gives item 101. A key with no usable number gives 0 instead of raising, so
            // the loop goes on to the other rows.
            const ItemDoRetorno item{TryStrToInt(OnlyDigits(row["NUMERO_PAGAMENTO"].AsString())).value_or(0),
                                     row["ID_TITULO_PAGAR_MODALIDADE"].Value()};
            if (pago) {
                // A reason given back means that this row was not booked; the continue below keeps
                // it out of both totals and of the not-found list.
                const QString divergencia =
                    BaixaPagamento(item, row["VALOR_PAGAMENTO"].Value(), row["DATA_PAGAMENTO"].Value());
                if (!divergencia.isEmpty()) {
                    row.Edit();
                    row["DIVERGENCIA"] = divergencia;
                    row.Post();
                    divergentes << descricao + " (" + divergencia + ")";
                    continue;
                }
                itens = 1;
            } else {
                itens = ExecSQL(sql::BaixaItem, {{"RETORNO", retorno},
                                                 {"SEQUENCIAL_ITEM_PAGAMENTO", item.sequencial},
                                                 {"ID_TITULO_PAGAR_MODALIDADE", item.modalidade}});
            }
        }
        // Zero comes from an update that matched nothing, a transfer key without a usable number,
        // or a title row without a modality.
        if (itens == 0)
            naoLocalizados << descricao;
        (pago ? baixados : rejeitados) += static_cast<int>(itens);
    }
    if (!hashLido.isEmpty()) {
        // Removing the earlier record first leaves one per digest, with the data of the latest
        // booking.
        ExecSQL(sql::ApagaProcessado, {{"HASH", hashLido}});
        ExecSQL(sql::RegistraProcessado, {{"HASH", hashLido}, {"NOME", Edit2.Text()}, {"BANCO", C_Banco.KeyValue()}});
    }
    transaction.Commit();
    b_processa.SetEnabled(false);
    QString resumo =
        QString("Retorno processado: %1 pagamento(s) baixado(s) e %2 rejeitado(s).").arg(baixados).arg(rejeitados);
    if (!semSituacao.isEmpty())
        resumo += "\nSem situação no retorno, não baixado(s): " + semSituacao.join("; ") + ".";
    if (!naoLocalizados.isEmpty())
        resumo += "\nNão localizado(s) entre os pagamentos em aberto: " + naoLocalizados.join("; ") + ".";
    if (!divergentes.isEmpty())
        resumo += "\nDivergente(s) do pagamento enviado, não baixado(s); confira com o banco e baixe pelo título: " +
                  divergentes.join("; ") + ".";
    Inform(resumo);
}

// The checks come first and only read; the writes follow, and an empty result means booked. No
// transaction is opened here, so the caller must hold one, or a failure halfway could leave a
// debit without its settled title.
QString BaixaPagamento(const ItemDoRetorno& item, const Variant& valorPago, const Variant& dataPaga)
{
    TQuery titulo(sql::TituloDoItem);
    titulo.Reopen({{"SEQUENCIAL_ITEM_PAGAMENTO", item.sequencial}, {"ID_TITULO_PAGAR_MODALIDADE", item.modalidade}});
    if (titulo.IsEmpty())
        return "o item " + IntToStr(item.sequencial) + " não está em aberto nesta modalidade";
    if (!titulo["DATA_BAIXA"].IsNull() || titulo["VALOR_ABERTO"].AsCurrency() <= Currency())
        return "o título " + titulo["NUMERO_TITULO"].AsString() + " já está baixado";

    // A return that gives no amount paid the amount sent, and one that gives the title's face value gives it as the
    // remittance wrote it; any other amount is the bank's to explain.
    const Currency enviado = titulo["VALOR_ENVIADO"].AsCurrency();
    const Currency pago = valorPago.IsNull() ? Currency() : valorPago.AsCurrency();
    // Null and zero both mean that no amount was given. With 123,45 sent, 1.234,50 is refused; a
    // face value of 10,005 is compared as 10,01.
    if (pago != Currency() && pago != enviado && pago != RoundHalfAway(titulo["VALOR_FACE"].AsCurrency(), 2))
        return QString("Valor Pago %1 difere do valor enviado %2")
            .arg(FormatFloat(",0.00", pago), FormatFloat(",0.00", enviado));
    const Variant valor = pago == Currency() ? Variant(enviado) : Variant(pago);

    // The bank pays on the day the payment was set for, or after it (a layout may give the title's due date instead),
    // and never on a day still to come.
    const TDateTime hoje = Today();
    // The time of day is dropped, so a payment made this afternoon is not later than today. A
    // missing date counts as today.
    const TDateTime data = dataPaga.IsNull() ? hoje : dataPaga.AsDateTime().DateOnly();
    // Without a programmed day the paid day is its own lower limit, and just the limit of today
    // applies.
    const TDateTime programada =
        titulo["DATA_PROGRAMADA"].IsNull() ? data : titulo["DATA_PROGRAMADA"].AsDateTime().DateOnly();
    if (data > hoje || data < programada)
        return QString("Data Pagamento %1 fora do período em que o banco podia pagar, de %2 a %3")
            .arg(DateToStr(data), DateToStr(programada), DateToStr(hoje));

    // The update must change exactly one row before any money is written; another session may have
    // booked the item since it was read above.
    if (ExecSQL(sql::BaixaItem, {{"RETORNO", "O"},
                                 {"SEQUENCIAL_ITEM_PAGAMENTO", item.sequencial},
                                 {"ID_TITULO_PAGAR_MODALIDADE", item.modalidade}}) != 1)
        return "o item " + IntToStr(item.sequencial) + " não está em aberto nesta modalidade";
    // The debit and the payment below share this key, which ties the title's payment to its bank
    // movement.
    const Variant movimento = SelectValue(sql::ProximoMovimento);
    ExecSQL(sql::DebitoPagamento, {{"SEQUENCIAL_MOVIMENTO_BANCARIO", movimento},
                                   {"CODIGO_EMPRESA", titulo["CODIGO_EMPRESA"].Value()},
                                   {"SEQUENCIAL_CONTA_CORRENTE", titulo["SEQUENCIAL_CONTA_CORRENTE"].Value()},
                                   {"DATA", data},
                                   {"DOCUMENTO", titulo["NUMERO_PAGAMENTO"].AsString()},
                                   {"NOMINAL", titulo["NOMINAL"].Value()},
                                   {"VALOR", valor},
                                   {"HISTORICO", "Pagamento eletrônico " + titulo["NUMERO_PAGAMENTO"].AsString() +
                                                     " - título " + titulo["NUMERO_TITULO"].AsString()}});
    const Variant chave = titulo["SEQUENCIAL_TITULO_PAGAR"].Value();
    ExecSQL(sql::PagamentoTitulo, {{"SEQUENCIAL_MOVIMENTO_BANCARIO", movimento},
                                   {"SEQUENCIAL_TITULO_PAGAR", chave},
                                   {"VALOR", valor},
                                   {"ID_TITULO_PAGAR_MODALIDADE", item.modalidade}});
    // The paid total has to be raised before BaixaTitulo, which settles the title once nothing is
    // left open.
    ExecSQL(sql::SomaPago, {{"SEQUENCIAL_TITULO_PAGAR", chave}, {"VALOR", valor}});
    ExecSQL(sql::BaixaTitulo, {{"SEQUENCIAL_TITULO_PAGAR", chave}, {"DATA", data}});
    return {};
}

// Runs when the current row of Q_Retorno changes and once after a read, so the lower grid follows
// the upper one.
void TF_RetornoPagamentos::MostraOcorrencias()
{
    Q_Ocorrencias.Reopen({{"CODIGO_BANCO", Q_Retorno["CODIGO_BANCO"].Value()},
                          {"BANCO", C_Banco.KeyValue()},
                          {"IR1", Q_Retorno["IR1"].Value()},
                          {"IR2", Q_Retorno["IR2"].Value()},
                          {"IR3", Q_Retorno["IR3"].Value()},
                          {"IR4", Q_Retorno["IR4"].Value()},
                          {"IR5", Q_Retorno["IR5"].Value()}});
}
