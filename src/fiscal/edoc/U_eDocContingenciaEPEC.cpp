/*
 * Lists contingency notes, lets the user tick them and has the console transmit the ticked ones.
 * Ticks live in the SEL field of Q_Nota; Transmite turns them into stored id lists, reopens the
 * console's selection query and passes it to resolverNFeFacade. Both buttons share that path, and
 * b_Resolver also regenerates each note beforehand. The counters and the console's log are then
 * copied to this window.
 */
#include "fiscal/edoc/U_eDocContingenciaEPEC.h"

#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocContingenciaEPEC.sql.h"

#include "platform/ui/Layout.h"

#include <QScopeGuard>

using sql = U_eDocContingenciaEPEC_sql;

TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TF_eDoc& console)
    : TF_DetailGrid5("Documentos em Contingência EPEC não Autorizados"), console(console)
{
    Q_Nota.SetSQL(sql::Q_Nota);
    // Ticking edits and posts rows of this query; cached updates keep those posts in memory.
    Q_Nota.CachedUpdates = true;
    Q_Nota.AfterOpen = [this] {
        Q_Nota["VALOR_TOTAL"].DisplayFormat = "#,0.00";
        MostraContagem();
    };
    // While the notes are transmitted, each step of the walk is one more note sent.
    Q_Nota.AfterScroll = [this] {
        if (!vEnviandoSefaz || Q_Nota.IsEmpty())
            return;
        // Capped at the total, so extra scrolls cannot show more than there is: with a total of 3,
        // the count goes 1, 2, 3 and stays at 3.
        qtdEnvio = std::min(qtdEnvio + 1, static_cast<int>(Q_Nota["QTD_TOTAL"].AsInteger()));
        MostraContagem();
    };
    B_Novo.SetVisible(false);
    B_Grava.SetCaption("&Transmitir");
    B_Grava.SetHint("Transmitir NFe");
    AddButtons({b_Resolver, b_localiza});
    b_Resolver.OnClick = [this] { b_ResolverClick(); };
    b_localiza.OnClick = [this] { b_localizaClick(); };
    b_SelecionarTodos.OnClick = [this] { Marca(1); };
    b_DesmarcarTodos.OnClick = [this] { Marca(0); };
    b_InverterSelecao.OnClick = [this] { Marca(2); };
    btnExportaRomaneioExcel.OnClick = [this] {
        if (Q_Nota.Active() && !Q_Nota.IsEmpty())
            ExportaGridExcel(cxGridNFeTB);
    };
    LimpaClausulaIn(2);
    Arrange();
}

void TF_eDocContingenciaEPEC::Arrange()
{
    cxGridNFeTB.SetColumns({
        {"SEL", "", Col::Mark},
        {"MODELO", "Mod."},
        {"ESPECIE", "Esp."},
        {"SERIE", "Serie"},
        {"NUMERO_DOCUMENTO", "Documento"},
        {"ID_NOTA_FISCAL", "Chave"},
        {"MODO", "Modo"},
        {"SITUACAO_NOTA", "Situação"},
        {"CODIGO_ENTIDADE_DEST", "Destinatário"},
        {"RAZAO", "Razão Social"},
        {"DATA_EMISSAO", "Emissão"},
        {"DATA_SAIDA_ENTRADA", "Saída/Entrada"},
        {"VALOR_TOTAL", "Valor Total"},
        {"CATEGORIA", "Categoria"},
        {"CRIACAO", "Usuário Criação"},
        {"CHAVE_ACESSO", "Chave de Acesso"},
    });
    SetBody(Column{
        cxGridNFeTB,
        Row{b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, btnExportaRomaneioExcel, Stretch,
            Form{{"Documentos Enviados:", lblTransmQTD, "Autorizados:", lblAutorizadosQTD, "Com Erro:", lblErrosQTD}}},
        Group{"Progresso", RichProgresso},
    });
}

// The list is queried again at each showing, so it does not keep rows from an earlier one.
void TF_eDocContingenciaEPEC::FormShow()
{
    TF_DetailGrid5::FormShow();
    Q_Nota.Reopen();
}

void TF_eDocContingenciaEPEC::b_localizaClick()
{
    Q_Nota.Reopen();
}

void TF_eDocContingenciaEPEC::MostraContagem()
{
    // The counts come with the rows: an empty list has none to show, and its labels say 0 rather than nothing.
    const bool vazio = Q_Nota.IsEmpty();
    lblTransmQTD.SetCaption(QString::number(qtdEnvio) + " / " +
                            (vazio ? QString("0") : Q_Nota["QTD_TOTAL"].AsString()));
    lblAutorizadosQTD.SetCaption(vazio ? QString("0") : Q_Nota["QTD_AUTORIZADOS"].AsString());
    lblErrosQTD.SetCaption(vazio ? QString("0") : Q_Nota["QTD_ERROS"].AsString());
}

// The ids are gathered from the grid's rows before any edit, since Locate then moves the query's
// current row. An id no longer found is skipped.
void TF_eDocContingenciaEPEC::Marca(int como)
{
    if (!Q_Nota.Active())
        Q_Nota.Open();
    std::vector<Variant> ids;
    for (const GridRow& linha : cxGridNFeTB.Rows())
        ids.push_back(linha["ID_NOTA_FISCAL"]);
    Q_Nota.DisableControls();
    // Restores the controls even if an edit or post throws.
    const auto fim = qScopeGuard([this] { Q_Nota.EnableControls(); });
    for (const Variant& id : ids) {
        if (!Q_Nota.Locate({{"ID_NOTA_FISCAL", id}}))
            continue;
        Q_Nota.Edit();
        Q_Nota["SEL"] = como == 2 ? (Q_Nota["SEL"].AsInteger() == 1 ? 0 : 1) : como;
        Q_Nota.Post();
    }
}

void TF_eDocContingenciaEPEC::B_GravaClick()
{
    Transmite(false);
}

void TF_eDocContingenciaEPEC::b_ResolverClick()
{
    Transmite(true);
}

// The order matters: ids are stored, the console's selection is reopened, and only then is it
// transmitted. Regeneration runs inside the loop, so it is done for all ticked notes before the
// first is sent.
void TF_eDocContingenciaEPEC::Transmite(bool regenerar)
{
    B_Grava.SetEnabled(false);
    b_Resolver.SetEnabled(false);
    vEnviandoSefaz = true;
    // Runs on every way out, so an exception cannot leave the buttons disabled or the counting in
    // AfterScroll switched on.
    const auto fim = qScopeGuard([this] {
        B_Grava.SetEnabled(true);
        b_Resolver.SetEnabled(true);
        vEnviandoSefaz = false;
        RichProgresso.SetFocus();
    });
    if (!Q_Nota.Active())
        Q_Nota.Open();
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    for (TDataSet& nota : Q_Nota) {
        if (nota["SEL"].AsInteger() != 1)
            continue;
        if (regenerar)
            TQuery(sql::RegeraNFe).ExecSQL({{"P_ID_NOTA_FISCAL", nota["ID_NOTA_FISCAL"]}});
        GravaClausulaIn(1, nota["ID_NOTA_FISCAL"]);
        GravaClausulaIn(2, nota["ID_NOTA_FISCAL"]);
    }
    // The loop above scrolled Q_Nota with vEnviandoSefaz on, which already raised the counter.
    qtdEnvio = 0;
    RichProgresso.Clear();
    RichProgresso.Add("Aguarde o processamento em vermelho", Color::Red, true);
    // Only the ticked notes go to the console, which resolves its own selection in the normal mode.
    TQuery& selecao = console.Q_NFeSelecionada;
    selecao.Reopen();
    Q_Nota.First();
    console.resolverNFeFacade(selecao);
    // The final figure comes from the selection, not from the scrolls: 4 notes selected out of a
    // total of 10 show as 4, and an empty list gives 0.
    qtdEnvio =
        std::min(selecao.RecordCount(), Q_Nota.IsEmpty() ? 0 : static_cast<int>(Q_Nota["QTD_TOTAL"].AsInteger()));
    MostraContagem();
    // The log is read only after resolverNFeFacade returns. Text and colour are matched by line
    // index, so each line keeps the colour the console gave it.
    const QStringList linhas = console.RichProgresso.Text().split('\n');
    for (int i = 0; i < linhas.size(); ++i) {
        const Color cor = console.RichProgresso.LineColor(i);
        RichProgresso.Add(linhas[i], cor, cor == Color::Red || cor == Color::Green);
    }
    RichProgresso.Add("Processo Concluído");
}
