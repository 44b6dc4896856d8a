/*
 * Lets the user mark receivable titles in a grid and links the marked ones to a note in a single
 * statement. The caller sets vSequencialNotaEntrada before opening the query, and can read
 * InseriuCompensacao after the form closes to learn whether the link was made. Marks are posted to
 * the query's cache, and the OK button collects the keys of the marked rows before running the
 * insert.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Titulos_Compensacao.sql.h"

using sql = U_Nota_Entrada_Detalhe_Titulos_Compensacao_sql;

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::TF_Nota_Entrada_Detalhe_Titulos_Compensacao()
    : TF_Single_Form("Adicionar Títulos a Receber")
{
    Q_Titulo_Compensacao.SetSQL(sql::Q_Titulo_Compensacao);
    // With cached updates, the Post calls that set the marks stay in memory instead of writing to
    // the database.
    Q_Titulo_Compensacao.CachedUpdates = true;
    // The note's key is filled in at each opening, so a change to vSequencialNotaEntrada takes
    // effect only when the query is next opened.
    Q_Titulo_Compensacao.BeforeOpen = [this](TDataSet&) {
        Q_Titulo_Compensacao.Param("SEQUENCIAL_NOTA_ENTRADA") = vSequencialNotaEntrada;
    };
    Arrange();
    B_Sair.SetCaption("&Cancela");
    b_MarcarTodos.OnClick = [this] { MarcaTodos(1); };
    b_DesmarcarTodos.OnClick = [this] { MarcaTodos(0); };
    b_InverterSelecao.OnClick = [this] { InverteSelecao(); };
    btnAdiciona.OnClick = [this] { btnAdicionaClick(); };
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::Arrange()
{
    SetSize(132, 22);
    AddButtons({btnAdiciona});
    view_Titulo.SetColumns({
        {"SELECIONADO", "", Col::Mark},
        {"CODIGO_EMPRESA", "Empresa"},
        {"CODIGO_EMPRESA_LOCAL", "Empresa Local"},
        {"CODIGO_ESPECIE", "Espécie"},
        {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
        {"NUMERO_TITULO", "Título"},
        {"DATA_EMISSAO", "Emissão"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"FAVORECIDO", "Favorecido", Col::Width{26}},
        {"CIFRA", "Moeda"},
        {"VALOR_ABERTO", "Valor", "###,###,##0.00", Col::Sum, Col::FooterFormat{",0.00"}},
    });
    SetBody(Column{view_Titulo, Row{b_DesmarcarTodos, b_MarcarTodos, b_InverterSelecao, Stretch}});
}

// The flag is reset at each show, so a result from an earlier use of the form does not carry over.
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::FormShow()
{
    TF_Single_Form::FormShow();
    InseriuCompensacao = false;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::B_SairClick()
{
    InseriuCompensacao = false;
    TF_Single_Form::B_SairClick();
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::ParaCadaTitulo(const std::function<void()>& acao)
{
    view_Titulo.ForEachRow(acao);
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::MarcaTodos(int marca)
{
    TQuery& titulos = Q_Titulo_Compensacao;
    ParaCadaTitulo([&] {
        // Rows that already have the mark are skipped, which saves an edit and a post for each.
        if (titulos["SELECIONADO"].AsInteger() == marca)
            return;
        titulos.Edit();
        titulos["SELECIONADO"] = marca;
        titulos.Post();
    });
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::InverteSelecao()
{
    TQuery& titulos = Q_Titulo_Compensacao;
    ParaCadaTitulo([&] {
        titulos.Edit();
        // Whatever is not 1 counts as unmarked, so it becomes 1, and 1 becomes 0.
        titulos["SELECIONADO"] = titulos["SELECIONADO"].AsInteger() == 1 ? 0 : 1;
        titulos.Post();
    });
}

int TF_Nota_Entrada_Detalhe_Titulos_Compensacao::QtdeSelecionadas() const
{
    int marcados = 0;
    // Each comparison adds 1 or 0: marks of 1, 0 and 1 give 2.
    for (const GridRow& titulo : view_Titulo.Rows())
        marcados += titulo["SELECIONADO"].AsInteger() == 1;
    return marcados;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::btnAdicionaClick()
{
    if (QtdeSelecionadas() == 0)
        Refuse("Não há Títulos selecionados!", view_Titulo);
    // The list is emptied first so that keys left from an earlier run are not linked as well.
    // Clearing and filling must name the same list number.
    LimpaClausulaIn(3);
    for (const GridRow& titulo : view_Titulo.Rows())
        if (titulo["SELECIONADO"].AsInteger() == 1)
            GravaClausulaIn(3, titulo["SEQUENCIAL_TITULO_RECEBER"]);
    // If the statement fails, the lines below are not reached: the flag stays false and the form
    // stays open.
    ExecSQL(sql::InsereCompensacao, {{"SEQUENCIAL_NOTA_ENTRADA", vSequencialNotaEntrada}});
    // Only titles that are linked for certain may be tied to the note's payable title.
    InseriuCompensacao = true;
    // Close is called directly because B_SairClick would set the flag back to false.
    Close();
}
