// The invoices tab: the export invoices that an incoming invoice's expense is charged to, each row stored as soon as it
// is posted or deleted, and their sum kept against the note's total.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_invoices.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_invoices_sql;

void TF_Nota_Entrada_Detalhe_Novo::LigaInvoices()
{
    TQuery& invoices = Q_NotaEntradaInvoice;
    invoices.SetSQL(sql::Q_NotaEntradaInvoice);
    invoices.CachedUpdates = true;
    invoices.UpdateObject = {sql::InsereNotaEntradaInvoice, sql::AlteraNotaEntradaInvoice,
                             sql::ExcluiNotaEntradaInvoice};
    invoices.AfterOpen = [this](TDataSet&) {
        Q_NotaEntradaInvoice["VALOR"].DisplayFormat = "###,###,##0.00";
        somaInvoicesVerificada = SomaInvoices();
    };
    invoices.AfterInsert = [this](TDataSet&) { Q_NotaEntradaInvoiceAfterInsert(); };
    invoices.BeforePost = [this](TDataSet&) { Q_NotaEntradaInvoiceBeforePost(); };
    invoices.AfterPost = [this](TDataSet&) { Q_NotaEntradaInvoiceAfterPost(); };
    invoices.AfterDelete = [this](TDataSet&) { Q_NotaEntradaInvoiceAfterDelete(); };
    TInvoicesView& v = Invoices;
    v.cxGrid1.SetColumns({
        {"CODIGO_EMPRESA", "Empresa"},
        {"NUMERO_INVOICE", "Número Invoice", Col::Button},
        {"ID_ORDEM_VENDA", "Ordem de Venda"},
        {"DESCRICAO", "Descrição", Col::Width{30}},
        {"VALOR", "Valor Despesa", "###,###,##0.00", Col::Editable, Col::Sum, Col::FooterFormat{"0.00"}},
    });
    v.cxGrid1["NUMERO_INVOICE"].OnButtonClick = [this] { cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(); };
    v.cxGrid1.SetPopupMenu(&v.PopupMenu11);
    v.SpeedButton4.OnClick = [this] { SpeedButton4Click(); };
    v.SpeedButton6.OnClick = [this] { SpeedButton6Click(); };
    v.MenuItem12.StandFor(v.SpeedButton4);
    v.MenuItem14.StandFor(v.SpeedButton6);
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click()
{
    if (!Invoices.SpeedButton4.Enabled())
        return;
    Sessao.saveHeaderAndReedit();
    if (!Q_NotaEntradaInvoice.Active())
        Q_NotaEntradaInvoice.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
    Invoices.cxGrid1.SetFocus();
    Q_NotaEntradaInvoice.Insert();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click()
{
    if (!Invoices.SpeedButton6.Enabled() || !Q_NotaEntradaInvoice.Active() || Q_NotaEntradaInvoice.IsEmpty())
        return;
    Sessao.saveHeaderAndReedit();
    if (Confirm("Deseja excluir registro?"))
        Q_NotaEntradaInvoice.Delete();
}

void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick()
{
    const Variant invoice =
        Pesquisar({.Sql = sql::PesquisaInvoice, .ResultField = 2, .DefaultField = 3, .Operador = "Contendo"});
    if (invoice.IsNull())
        return;
    TQuery& linha = Q_NotaEntradaInvoice;
    if (!linha.Editing())
        linha.Edit();
    linha["ID_INVOICE"] = invoice;
    const auto escolhida = CriaQuery(sql::Q_Invoice, {{"ID_INVOICE", invoice}});
    for (const char* campo : {"NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO", "CODIGO_EMPRESA"})
        linha[campo] = escolhida[campo].Value();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterInsert()
{
    Q_NotaEntradaInvoice["SEQUENCIAL_NOTA_ENTRADA"] = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    Q_NotaEntradaInvoice["ID_NOTA_ENTRADA_INVOICE"] = ProximoSequencial("talvo_mat.sq_nota_entrada_invoice");
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceBeforePost()
{
    TQuery& linha = Q_NotaEntradaInvoice;
    if (!Abas.TabInvoice.TabVisible() ||
        !Existe(sql::InvoiceRepetida, {{"SEQUENCIAL_NOTA_ENTRADA", linha["SEQUENCIAL_NOTA_ENTRADA"].Value()},
                                       {"ID_INVOICE", linha["ID_INVOICE"].Value()},
                                       {"ID_NOTA_ENTRADA_INVOICE", linha["ID_NOTA_ENTRADA_INVOICE"].Value()}}))
        return;
    MessageDlg("Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !",
               Msg::Warning);
    // A new row goes; a stored one keeps what it had, so that no stored link is lost.
    linha.Cancel();
    Abort();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterPost()
{
    AplicaAlteracoes(Q_NotaEntradaInvoice);
    VerificaSomaInvoices();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterDelete()
{
    AplicaAlteracoes(Q_NotaEntradaInvoice);
    VerificaSomaInvoices();
}

Currency TF_Nota_Entrada_Detalhe_Novo::SomaInvoices()
{
    return SelectValue(U_Nota_Entrada_Detalhe_Novo_sql::SomaInvoices,
                       {{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}})
        .AsCurrency();
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaSomaInvoices()
{
    // Every change is stored at once, so the stored sum is the grid's. The excess is told when a change makes the sum
    // differ from the one last checked, not at every repaint of the footer: a dialog raised from painting would come
    // back each time it closed, and the user could never leave the tab. Closing the editor asks about the sum again.
    const Currency soma = SomaInvoices();
    Sessao.valor_total_invoice = soma;
    if (soma == somaInvoicesVerificada)
        return;
    somaInvoicesVerificada = soma;
    if (soma > 0 && soma > MainTable["VALOR_TOTAL"].AsCurrency()) {
        MessageDlg("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ", Msg::Error);
        if (Invoices.cxGrid1.CanFocus())
            Invoices.cxGrid1.SetFocus();
    }
}
