// The NF-e 3.10 and CT-e 2.00 screen: its category step, which builds the lines once and keeps the rest for later
// confirmations, and its save: the checks of its own, the same records as the newest screen in one transaction with
// the XML inside it, and after the commit the list and the editor on the new note.
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "platform/core/Currency.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/importacao/U_Dados_XML_Novo.h"

#include "purchasing/notas/importacao/Gravacao.sql.h"

#include <QScopeGuard>

using sql = Gravacao_sql;

namespace {

double N(const Variant& v)
{
    return v.IsNull() || v.AsString().trimmed().isEmpty() ? 0 : v.AsFloat();
}

bool Marcado(const Variant& v)
{
    return !v.IsNull() && IsOneOf(v.AsString(), {"1", "S", "True", "true"});
}

QString Codigo(double produto)
{
    return QString::number(produto, 'f', 0);
}

} // namespace

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo()
    : TF_ImportacaoXml(PerfilNFe310, EstadoImportacaoV2)
{
    // The caller frees the screen.
    liberaAoFechar = false;
    // Its referenced documents are not sought among the company's notes.
    grdDocReferenciados["tipo_doc"].SetVisible(false);
    MostraListaOrdens();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaExit()
{
    const double categoria = MostraCategoria();
    if (categoria > 0) {
        // The lines are built once, by the first category accepted; a later one changes nothing of them.
        if (AceitaPrimeiraCategoria(categoria, NumeroNota + " - Categoria de entrada não cadastrada")) {
            const TDateTime data = edt_Data.Date();
            buscaDeParaCategoria(categoria, data.IsEmpty() ? Variant() : Variant(data), edt_Data.Text());
            // The orders that the items name join the list, as the orders' documents.
            recarregaListaOrdemCompra();
        }
        // A CT-e's titles follow every category accepted.
        geraTitulosAutomaticos(categoria);
    }
    MostraPreenchimento();
    HabilitaDesabilitaColunasImpostoAuto();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RecusaGravacao(const QString& texto, const ComoRecusa& como)
{
    QString mostrado = texto;
    if (como.semNumero && mostrado.startsWith(NumeroNota + " - "))
        mostrado = mostrado.mid(NumeroNota.length() + 3);
    if (como.numerada)
        mostrado = NumeroNota + " - " + mostrado;
    Refuse(mostrado, como.tipo, como.titulo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::VerificaLinhas(const std::vector<Linha>& linhas)
{
    const QString numero = NumeroNota + " - ";
    for (const Linha& l : linhas) {
        if (Marcado(l["AgruparMaterial"]))
            continue;
        for (const CampoParaObrigatorio& o : CamposParaObrigatorios)
            if (l[o.campo].AsString().isEmpty()) {
                MostraFalta(l["id_item"], o);
                Refuse(numero + o.texto, Msg::Information, o.titulo);
            }
        RxMemoryData.Locate({{"id_item", l["id_item"]}});
        validaCFOPOperacao(l["CfopPara"]);
        if (l["CfopPara"].AsString().length() < 4)
            Refuse(numero + "O Campo CFOP Para " + l["CfopPara"].AsString() + " não pode ser menor que 4 dígitos.",
                   Msg::Warning);
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::VerificaSomas(const std::vector<Linha>& linhas)
{
    const QString numero = NumeroNota + " - ";
    // A direct-application product and the lines that follow it of the same product must be distributed, to the
    // whole unit.
    for (std::size_t i = 0; i < linhas.size();) {
        const double produto = N(linhas[i]["ProdutoPara"]);
        if (linhas[i]["AplicacaoDireta"].AsInteger() != 1) {
            ++i;
            continue;
        }
        double itens = 0, distribuido = 0;
        for (; i < linhas.size() && N(linhas[i]["ProdutoPara"]) == produto; ++i)
            itens += N(linhas[i]["ProdutoValorLiquido"]);
        for (TDataSet& d : RxMDistribuicaoCustoAux)
            if (Codigo(N(d["ProdutoPara"].Value())) == Codigo(produto))
                distribuido += N(d["Valor"].Value());
        if (RoundHalfEven(itens, 0) != RoundHalfEven(distribuido, 0))
            Refuse("Valor da Distribuição Financeira não confere com os itens da nota. Item:" + Codigo(produto),
                   Msg::Warning);
    }

    if (!RxMTitulos.IsEmpty()) {
        double titulos = 0;
        for (TDataSet& t : RxMTitulos)
            titulos += N(t["Valor"].Value());
        if (RoundHalfEven(titulos, 0) != RoundHalfEven(NumeroXml(ValorTotal), 0))
            Refuse(numero + "Valor dos Títulos não confere com os itens da nota.", Msg::Information, "Informação");
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_GravaClick()
{
    geraCustoMedio = false;
    VerificaDatasECategoria(NumeroNota + " - ");
    VerificaMapeamento();
    // What is booked is the document as it stands now, as the newest screen checks it: the authority may have
    // cancelled it, or another import booked it, since it was loaded.
    VerificaDocumento();
    TDatabase& banco = DefaultDatabase();
    if (!banco.InTransaction())
        banco.StartTransaction();
    Variant nota;
    try {
        for (TDataSet* tabela : std::initializer_list<TDataSet*>{&RxMemoryData, &RxMDistribuicaoCusto})
            if (tabela->Editing())
                tabela->Post();
        std::vector<Linha> linhas = Copia(RxMemoryData);
        std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
            return std::pair(N(a["ProdutoPara"]), Marcado(a["AgruparMaterial"])) <
                   std::pair(N(b["ProdutoPara"]), Marcado(b["AgruparMaterial"]));
        });
        VerificaLinhas(linhas);
        PreparaDistribuicao();
        VerificaSomas(linhas);

        Variant cliente;
        const QString numero = NumeroNota + " - ";
        if (q_CategoriaEntrada["DEVOLUCAO"].AsInteger() == 1) {
            cliente = SelectValue(sql::ClienteDaEntidade, {{"ID_ENTIDADE", IdEntidade}});
            if (cliente.IsNull())
                Refuse(numero + "Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.",
                       Msg::Information, "Informação");
        } else {
            const Variant fornecedor = SelectValue(sql::FornecedorDaEntidade, {{"ID_ENTIDADE", IdEntidade}});
            if (fornecedor.IsNull()) {
                codFornec = 0;
                Refuse(numero + "Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.",
                       Msg::Information, "Informação");
            }
            codFornec = codigo_fornecedor = fornecedor.AsFloat();
        }
        if (!EntidadeAtiva(IdEntidade))
            Refuse("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                   Msg::Error);

        nota = ProximoSequencial("TALVO_MAT.SQ_NOTA_ENTRADA");
        GravaCabecalho(nota, cliente);
        verificaOrdemCompraDireta();
        AprendeProdutos(linhas);
        AgrupaLinhas(linhas);
        AprendeCodigos(linhas);
        GravaItens(nota);
        GravaDistribuicao(nota);
        GravaOrdensEntregues(nota);
        GravaTitulos(nota);
        gravaDocumentosReferenciados(nota);
        ExecSQL(sql::AtualizaQtdeCaixas, {{"P_SEQUENCIAL_NOTA_ENTRADA", nota}});
        // The XML goes with the note, inside its transaction.
        gravaXMLNota(nota);
        atualizaDadosCustoMedioUnitario(nota);
        if (!ImportacaoAutomatica) {
            pnlGerandoNota.SetVisible(true);
            // Painted before the close holds the screen.
            Application::ProcessMessages();
        }
        banco.Commit();
    } catch (const Exception& e) {
        pnlGerandoNota.SetVisible(false);
        if (banco.InTransaction())
            banco.Rollback();
        // The shares that this attempt added go, so that the next one starts from the user's.
        DesfazDistribuicaoAutomatica();
        Raise("Importação não realizada!\r\r" + e.Message());
    }
    FechaImportacaoV2(nota);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FechaImportacaoV2(const Variant& nota)
{
    // The note is committed: what fails from here on is told as an inconsistency of a saved note, and this screen
    // saves it no second time.
    try {
        const auto esconde = qScopeGuard([this] { pnlGerandoNota.SetVisible(false); });
        // The file leaves its folder only once the note is saved.
        if (F_Dados_XML_Novo)
            F_Dados_XML_Novo->moverXML();
        if (F_Nota_Entrada_Novo) {
            TF_Nota_Entrada_Novo& lista = *F_Nota_Entrada_Novo;
            lista.FormShow();
            TQuery& notas = PosicionaLista(nota, lista.Q_Empresa["CODIGO_EMPRESA"].Value());
            TF_Nota_Entrada_Detalhe_Novo& editor = *F_Nota_Entrada_Detalhe_Novo;
            editor.Q_Item_Entrada.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota}});
            editor.Sessao.solicita_boletim_ocorrencia = 0;
            NotaGeradaPorImportacao = true;
            editor.Sessao.SequenceNotaEntradaImportacao = nota;
            editor.HabilitaFornecedorOuCliente(notas["DEVOLUCAO"].AsInteger() == 1);
        }
    } catch (const Exception& e) {
        B_Grava.SetEnabled(false);
        Refuse("Documento " + NumeroNota + " - Importado com inconsistências!\r\n" + e.Message(), Msg::Warning,
               "Atenção");
    }
    // An import that runs without a user waits for no one: its caller records the outcome.
    if (!ImportacaoAutomatica)
        MessageDlg("Documento " + NumeroNota + " - Dados Importados com sucesso.", Msg::Information, Answers::Ok,
                   "Informação");
    if (F_Nota_Entrada_Novo)
        F_Nota_Entrada_Novo->B_AlteraClick();
    Close();
}
