// "&Importar": the checks, then the note, its learned mappings, its items and its titles in one transaction, and
// after the commit the list and the editor on the new note.
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/Datas.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/itens/CalculoItem.h"

#include "purchasing/notas/importacao/Gravacao.sql.h"
#include "purchasing/notas/importacao/ImportacaoXml.sql.h"
#include "purchasing/notas/importacao/TelasAntigas.sql.h"

#include <QScopeGuard>

#include <algorithm>

using sql = Gravacao_sql;

namespace {

using Linha = QHash<QString, Variant>;

// Null and blank text count as 0, so missing numbers can be sorted, summed and compared like the
// others.
double N(const Variant& v)
{
    return v.IsNull() || v.AsString().trimmed().isEmpty() ? 0 : v.AsFloat();
}

// Takes the several spellings in which a flag may arrive. Null and other text count as not marked.
bool Marcado(const Variant& v)
{
    return !v.IsNull() && IsOneOf(v.AsString(), {"1", "S", "True", "true"});
}

/// The lines in the order of the save: product, remittance note, then the lines whose quantity is not added.
std::vector<Linha> LinhasOrdenadas(TDataSet& itens)
{
    // The order is given to a copy, which leaves the rows on the screen where the user sees them.
    std::vector<Linha> linhas = TF_ImportacaoXml::Copia(itens);
    // AgrupaLinhas depends on this order: it joins neighbouring lines of equal product and
    // remittance note, and expects the marked lines last, since false sorts before true. The
    // stable sort keeps the document's order among equals, which decides whose rates are the last.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        return std::tuple(N(a["ProdutoPara"]), N(a["SequencialNotaSaida"]), Marcado(a["AgruparMaterial"])) <
               std::tuple(N(b["ProdutoPara"]), N(b["SequencialNotaSaida"]), Marcado(b["AgruparMaterial"]));
    });
    return linhas;
}

// Turns empty text into null so that the column is stored without a value. Unlike N it does not
// trim, and it leaves a filled value as it came.
Variant SeNaoVazio(const Variant& v)
{
    return v.IsNull() || v.AsString().isEmpty() ? Variant() : v;
}

} // namespace

// Checks the dates and the category in a fixed order, and the first failure refuses with the focus
// on the box to correct. The numero text goes in front of each message.
void TF_ImportacaoXml::VerificaDatasECategoria(const QString& numero)
{
    const auto para = [&](const QString& texto, TControl& foco) {
        Refuse(numero + texto, foco, Msg::Information, ".:: Informação ::.");
    };
    // Taken over before the checks, because the header is saved from this field and not from the
    // box. A box at 0 leaves the field alone and is refused at the end.
    if (edt_CategoriaEntrada.Value() != 0)
        SeqCategoriaEntrada = edt_CategoriaEntrada.Value();
    if (edt_Data.Date().IsEmpty())
        para("Operação não realizada! Data Entrada deve ser informada", edt_Data);
    // The time of day is cut off before comparing: an entry today at 18:00 is day N.75, which
    // would exceed today's N, while its floor does not.
    if (std::floor(edt_Data.Date().Days()) > Today().Days())
        para("Operação não realizada! Data Entrada não pode ser superior a data atual.", edt_Data);
    if (edt_DataEmi.Date().IsEmpty() || std::floor(edt_DataEmi.Date().Days()) > Today().Days())
        para("Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.",
             edt_DataEmi);
    // Refused here as the note's closing refuses it (Datas.h): saved, such a note would be written in full and then
    // never close, its entry booked before its issue.
    if (EntradaAntesDaEmissao(edt_Data.Date(), edt_DataEmi.Date()))
        para(EntradaAntesDaEmissaoTexto, edt_Data);
    if (edt_CategoriaEntrada.Value() == 0)
        para("Operação não realizada! Categoria de Entrada deve ser informada.", edt_CategoriaEntrada);
}

// Gathers the checks that can be made before a transaction is open, so a refusal here has nothing
// to undo. GravaNota makes the remaining ones inside the transaction.
void TF_ImportacaoXml::VerificaAntesDeGravar()
{
    VerificaDatasECategoria();
    // The order matters for cost too: the category is queried only while the purchase order box is
    // shown, and the list of orders is looked at last.
    if (gbOrdemCompra.Visible() &&
        SelectValue(sql::CategoriaExigeOrdemCompra, {{"SEQUENCIAL_CATEGORIA_ENTRADA", edt_CategoriaEntrada.Value()}})
                .AsInteger() == 1 &&
        RxMemoryOrdemCompra.IsEmpty())
        Refuse(
            "Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório.",
            Msg::Information, ".:: Informação ::.");
    // Text that is no number reads as 0, so it is refused the same way as an empty box or a typed
    // 0. An instalment due on the very day of entry is accepted; only an earlier one is refused.
    if (contrato_despesa == 1) {
        if (!TryStrToInt(edtContrato.Text()).value_or(0))
            Refuse("Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada é "
                   "Obrigatório.",
                   Msg::Information, ".:: Informação ::.");
        if (edtDataVencimento.Date() < edt_Data.Date())
            Refuse("Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento da "
                   "parcela do título do contrato",
                   Msg::Information, ".:: Informação ::.");
    }
    if (ordem_compra_animais == 1 && RxMemoryOcAnimais.IsEmpty())
        Refuse("Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada "
               "é Obrigatório.",
               Msg::Information, ".:: Informação ::.");
    if (solicita_boletim_ocorrencia == 1 && RxMemoryBO.IsEmpty())
        Refuse("Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é "
               "Obrigatório.",
               Msg::Information, ".:: Informação ::.");
    // A supplier on the title other than the note's is allowed, but only after the user confirms
    // it. Answering no ends the save.
    if (!RxMTitulos.IsEmpty() && RxMTitulos["Fornecedor"].AsFloat() != codFornecNf &&
        !Confirm("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r\nDeseja "
                 "realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?"))
        Refuse("Operação não realizada!", Msg::Information, ".:: Informação ::.");
    if (Estado.TipoDocumento == "CTe")
        for (TDataSet& doc : RxMemoryDocRelacionados) {
            const QString chave = doc["chaveacesso"].AsString();
            TQuery& nota = Consultas.Abre(ImportacaoXml_sql::Q_BuscaNotaEntradaSaida,
                                          {{"CHAVE", chave}, {"CODIGO_EMPRESA", CodigoEmpresa}});
            // The tail shared by the three messages below, so that each names the key the user has
            // to look for.
            const QString fim = "\r\nChave de acesso: " + chave + "\r\n";
            if (nota.IsEmpty())
                Refuse("Atenção! Não foi encontrada a Nota de Entrada ou Saída correspondente a Nota informada em "
                       "\"Documentos Referenciados\"!" +
                           fim + "É necessário lança-la primeiro.",
                       Msg::Error);
            if (nota["TIPO"].AsString() == "E" && nota["SITUACAO"].AsString() != "F")
                Refuse("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não "
                       "está \"FECHADA\"!" +
                           fim + "É necessário fechar essa nota primeiro.",
                       Msg::Error);
            if (nota["TIPO"].AsString() == "S" && nota["SITUACAO"].AsString() != "I")
                Refuse("Atenção! A Nota de Saida correspondente a Nota informada em \"Documentos Referenciados\" não "
                       "está \"AUTORIZADA\"!" +
                           fim + "É necessário verificar a situação da nota primeiro.",
                       Msg::Error);
        }
    VerificaMapeamento();
}

void TF_ImportacaoXml::VerificaMapeamento()
{
    // A run that stopped short left the document's later items out: the note would be saved without them.
    if (!MapeamentoCompleto)
        Raise(NumeroNota + " - Os itens do documento não foram todos gerados: a geração parou no item " +
              ItemInterrompido + ". Importe o documento novamente.");
}

// Runs the checks, then the save in one transaction, then the closing. FechaImportacao stands
// outside the try on purpose: by then the note is committed, and a failure there must not be told
// as a failed save or lead to a rollback.
void TF_ImportacaoXml::B_GravaClick()
{
    // The items of this attempt decide whether the saved note's costs are worked out again.
    geraCustoMedio = false;
    VerificaAntesDeGravar();
    TDatabase& banco = DefaultDatabase();
    // A transaction that the caller left open is used as it is, and the commit or rollback below
    // ends it as well.
    if (!banco.InTransaction())
        banco.StartTransaction();
    Variant nota;
    // Clears the list of an earlier attempt. If this one fails before PreparaDistribuicao has
    // noted the user's shares, the guard then finds no list and deletes nothing.
    distribuicaoDoUsuario.reset();
    bool gravada = false;
    // The guard works on every way out, the Raise in the catch included. Since gravada is set only
    // after the commit, a commit that fails also takes the generated shares away.
    const auto desfaz = qScopeGuard([&] {
        if (!gravada)
            DesfazDistribuicaoAutomatica();
    });
    try {
        nota = GravaNota();
        banco.Commit();
        gravada = true;
    } catch (const Exception& e) {
        // The failure may have ended the transaction already, so it is asked for again before the
        // rollback.
        if (banco.InTransaction())
            banco.Rollback();
        Raise(ErroAoImportar(e.Message()));
    }
    FechaImportacao(nota);
}

// The wording shared by a failed save and by the errors of a run without a screen, such as "Erro
// ao importar nota 123 - " followed by the cause.
QString TF_ImportacaoXml::ErroAoImportar(const QString& texto) const
{
    return "Erro ao importar nota " + NumeroNota + " - " + texto;
}

// Checks the document, its lines, shares, titles and entity, and only then takes a key and writes.
// It relies on the transaction opened by B_GravaClick and neither commits nor rolls back: an
// exception from any step leaves the whole note unwritten. The key returned is the one that the
// closing works with.
Variant TF_ImportacaoXml::GravaNota()
{
    // What is booked is the document as it stands now, checked again within the save's transaction: the authority may
    // have cancelled it, or another import booked it, since it was loaded.
    VerificaDocumento();
    // A row still being edited is posted first; otherwise the copy made next would lack what the
    // user has just typed.
    for (TDataSet* tabela : std::initializer_list<TDataSet*>{&RxMemoryData, &RxMDistribuicaoCusto})
        if (tabela->Editing())
            tabela->Post();
    std::vector<Linha> linhas = LinhasOrdenadas(RxMemoryData);

    // The lines' codes.
    for (const Linha& l : linhas) {
        // Marked lines need no codes of their own, because AgrupaLinhas takes the group's codes
        // from the unmarked ones.
        if (!Marcado(l["AgruparMaterial"])) {
            for (const CampoParaObrigatorio& o : CamposParaObrigatorios)
                if (l[o.campo].AsString().isEmpty()) {
                    // The line at fault is shown before the refusal, since the message alone does
                    // not tell which line it is.
                    MostraFalta(l["id_item"], o);
                    Refuse(o.texto, Msg::Information, ".:: Informação ::.");
                }
            RxMemoryData.Locate({{"id_item", l["id_item"]}});
            validaCFOPOperacao(l["CfopPara"]);
        }
        // This stands outside the test above, so a marked line needs its remittance note as well:
        // the note is part of the key by which lines are grouped.
        if (l["SequencialNotaSaida"].IsNull() && vRealizaApontamentoRetornoNotaRemessa == 1)
            Refuse("Existe campo Nota Remessa que deve ser informado.", Msg::Information, ".:: Informação ::.");
    }

    // The shares must be complete before the comparison below, which reads the copy that this call
    // fills.
    PreparaDistribuicao();

    // Direct-application products must be distributed in full, each product on its own.
    std::vector<double> diretos;
    // Each product is listed once, however many lines it has, so that its lines are added up and
    // compared together.
    for (const Linha& l : linhas)
        if (l["AplicacaoDireta"].AsInteger() == 1 && std::ranges::find(diretos, N(l["ProdutoPara"])) == diretos.end())
            diretos.push_back(N(l["ProdutoPara"]));
    for (const double produto : diretos) {
        double itens = 0, distribuido = 0;
        // The sum takes in every line of the product, by net value plus the ST, including any that
        // is not itself a direct application.
        for (const Linha& l : linhas)
            if (N(l["ProdutoPara"]) == produto)
                itens += N(l["ProdutoValorLiquido"]) + N(l["ValorIcmsST"]);
        for (TDataSet& d : RxMDistribuicaoCustoAux)
            if (N(d["ProdutoPara"].Value()) == produto)
                distribuido += N(d["Valor"].Value());
        // Compared as text of 15 significant digits, which hides the residue of binary sums: 0.1 +
        // 0.2 is not exactly 0.3, yet both print as 0.3. A difference of one cent still shows.
        if (QString::number(distribuido, 'g', 15) != QString::number(itens, 'g', 15))
            Raise(NumeroNota + " - Valor da Distribuição Financeira " + FloatToStr(distribuido) +
                  " não confere com os itens da nota. Item:" + FloatToStr(produto) + " = " + FloatToStr(itens));
    }

    // The titles must make the note's total, to the cent.
    if (!RxMTitulos.IsEmpty()) {
        double titulos = 0;
        for (TDataSet& t : RxMTitulos)
            titulos += N(t["Valor"].Value());
        // Both sides are rounded, so three titles of 33.33, 33.33 and 33.34 match a note of 100.00
        // whatever residue the sum carries. A document without titles skips the check.
        if (RoundHalfEven(titulos, 2) != RoundHalfEven(NumeroXml(ValorTotal), 2))
            Refuse("Valor dos Títulos não confere com os itens da nota.", Msg::Information, ".:: Informação ::.");
    }

    // The category decides who the entity must be: a client for a return, a supplier otherwise.
    // Whether cliente is null then tells GravaCabecalho which of the two columns to fill.
    const bool devolucao = q_CategoriaEntrada["DEVOLUCAO"].AsInteger() == 1;
    Variant cliente;
    if (devolucao) {
        cliente = SelectValue(sql::ClienteDaEntidade, {{"ID_ENTIDADE", IdEntidade}});
        if (cliente.IsNull())
            Raise(NumeroNota + " - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.");
    } else {
        const Variant fornecedor = SelectValue(sql::FornecedorDaEntidade, {{"ID_ENTIDADE", IdEntidade}});
        if (fornecedor.IsNull()) {
            // Set to 0 before raising, so that the code of an earlier supplier does not stay
            // behind in the form.
            codFornec = 0;
            Raise(NumeroNota + " - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.");
        }
        codFornec = codigo_fornecedor = fornecedor.AsFloat();
    }
    if (!EntidadeAtiva(IdEntidade))
        Raise(NumeroNota +
              " - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!");

    // The key is taken once and passed to every writer below, which ties the header, items,
    // shares, orders, titles and documents together.
    const Variant chave = ProximoSequencial("TALVO_MAT.SQ_NOTA_ENTRADA");
    if (F_Nota_Entrada_Detalhe_Novo)
        F_Nota_Entrada_Detalhe_Novo->Sessao.SequenceNotaEntradaImportacao = chave;
    // The order of these calls carries meaning. The header comes before the rows that bear its
    // key. AgrupaLinhas fills the table that GravaItens reads and sets the warehouse that
    // GravaDistribuicao falls back on. The two learning steps take the ungrouped lines, because
    // grouping drops the supplier's codes.
    GravaCabecalho(chave, cliente);
    GravaVinculos(chave);
    AprendeProdutos(linhas);
    AgrupaLinhas(linhas);
    AprendeCodigos(linhas);
    GravaItens(chave);
    GravaDistribuicao(chave);
    GravaOrdensEntregues(chave);
    GravaTitulos(chave);
    gravaDocumentosReferenciados(chave);
    ExecSQL(sql::AtualizaQtdeCaixas, {{"P_SEQUENCIAL_NOTA_ENTRADA", chave}});
    // Set only when all the writes have gone through.
    NotaGeradaPorImportacao = true;
    return chave;
}

// Writes the note's own row from the fields read from the document and from the boxes on the
// screen. Exactly one of supplier and client is filled, by whether cliente is null. Optional
// values go in as null and not as 0 or empty text.
void TF_ImportacaoXml::GravaCabecalho(const Variant& chave, const Variant& cliente)
{
    const auto modelo = CriaQuery(sql::Q_ModeloDocumento, {{"CODIGO", Especie}});
    const QString codigoModelo = modelo.IsEmpty() ? QString() : modelo["CODIGO"].AsString();
    // These models alone carry the connection type and the tension group, taken from the materials
    // parameters; on the others both columns stay null.
    const bool energia = IsOneOf(codigoModelo, {"06", "28", "29"});
    // A document without a city code gives null with no query made.
    const auto cidade = [](const QString& ibge) {
        return ibge.isEmpty() ? Variant() : SelectValue(sql::CidadeIbge, {{"CODIGO", StrToFloatDef(ibge, 0)}});
    };
    const bool cte = Estado.TipoDocumento == "CTe";
    // A CT-e states no modality of its own here: its freight type is C below whatever the field
    // holds. For other documents only modality 0 gives C, and the rest, an empty one included,
    // give F.
    const QString modalidadeFrete = cte ? QString() : ModalidadeFrete;
    // The document's total goes to products or to service. When the profile does not decide by
    // type, a service category moves a total of 500 to VALOR_SERVICO and leaves 0 in
    // TOTAL_PRODUTOS; when it does, a document that is not a CT-e keeps the 500 in products. The
    // texts hold a decimal point, which is replaced because StrToFloat is given a comma here:
    // 1234.56 becomes 1234,56. DATA_LIVRO is the entry date with its time cut off.
    ExecSQL(sql::Q_InsereNotaEntrada,
            {{"SEQUENCIAL_NOTA_ENTRADA", chave},
             {"CODIGO_FORNECEDOR", cliente.IsNull() ? Variant(codFornec) : Variant()},
             {"CODIGO_CLIENTE", cliente},
             {"CODIGO_EMPRESA", CodigoEmpresa},
             {"NOTA_ENTRADA", NumeroNota},
             {"SERIE", Serie},
             {"ESPECIE", IsOneOf(Especie, {"55", "NFe"})   ? "NFe"
                         : IsOneOf(Especie, {"57", "CTe"}) ? "CTe"
                                                           : "NF"},
             {"DATA_EMISSAO", Variant(edt_DataEmi.Date())},
             {"DATA_ENTRADA", Variant(edt_Data.Date())},
             {"DESPESAS_ACESSORIAS", NumeroXml(DespesasAcessorias)},
             {"VALOR_TOTAL", NumeroXml(ValorTotal)},
             {"DESCONTOS", NumeroXml(Descontos)},
             {"TOTAL_PRODUTOS", (Perfil.servicoPeloTipo ? cte : vCategoriaServico != 0) ? 0 : NumeroXml(TotalProdutos)},
             {"VALOR_IPI", NumeroXml(ValorIPINota)},
             {"FRETE", NumeroXml(ValorFrete)},
             {"SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada},
             {"USUARIO", UsuarioBanco()},
             {"TIPO_FRETE", cte || modalidadeFrete == "0" ? "C" : "F"},
             {"PESO_BRUTO", NumeroXml(PesoBruto)},
             {"PESO_LIQUIDO", NumeroXml(PesoLiquido)},
             {"ESPECIE_VOLUMES", EspVol},
             {"DATA_LIVRO", Variant(TDateTime(std::floor(edt_Data.Date().Days())))},
             {"SUBSTITUICAO_ICMS", NumeroXml(SubstituicaoICMS)},
             {"UF", UF},
             // A CT-e's value is its service in every category: it has no products, and the note's total is made
             // again of its parts when the note is closed.
             {"VALOR_SERVICO", cte ? StrToFloat(QString(valorServico).replace('.', ','))
                               : Perfil.servicoPeloTipo || vCategoriaServico == 0
                                   ? 0
                                   : StrToFloat(QString(TotalProdutos).replace('.', ','))},
             {"PLACA_VEICULO", PlacaTransporte},
             {"CHAVE_ACESSO_NFE", QString(ChaveAcessoNFe).remove("NFe")},
             {"UF_PLACA", UFTransportadora},
             {"ID_MODELO_DOCUMENTO_EFD", modelo.IsEmpty() ? Variant() : modelo["ID_MODELO_DOCUMENTO_EFD"].Value()},
             {"CODIGO_TIPO_LIGACAO", energia ? Q_ParametrosMateriais["CODIGO_TIPO_LIGACAO"].Value() : Variant()},
             {"CODIGO_GRUPO_TENSAO", energia ? Q_ParametrosMateriais["CODIGO_GRUPO_TENSAO"].Value() : Variant()},
             {"ORIGEM_FRETE", cidade(cMunicipioOrigem)},
             {"DESTINO_FRETE", cidade(cMunicipioDestino)},
             {"ID_MODALIDADE_TRANSPORTE", vIdModalidadeTransporte >= 1 ? Variant(vIdModalidadeTransporte) : Variant()},
             {"ID_CONTRATO", contrato_despesa == 1 ? Variant(TryStrToInt(edtContrato.Text()).value_or(0)) : Variant()},
             {"VENCIMENTO_PARCELA", contrato_despesa == 1 && !edtDataVencimento.Date().IsEmpty()
                                        ? Variant(edtDataVencimento.Date())
                                        : Variant()}});
}

// Remembers under which code the supplier sells each material. One code is kept per supplier and
// material, so when two lines of the same material carry different codes, the later one in the
// sorted order stays.
void TF_ImportacaoXml::AprendeProdutos(const std::vector<Linha>& linhas)
{
    // Every screen learns the same way: by the note's supplier code, which a tax id shared by two supplier records
    // cannot make ambiguous, and only from a product code with a digit, since a CT-e line or a code of letters would
    // otherwise wipe the code that the material's link had learned.
    for (const Linha& l : linhas) {
        const QString de = l["ProdutoDe"].AsString();
        // The digits only decide whether to learn; the code is stored whole. "A-12" is learned as
        // "A-12", while "ABC" is passed over.
        if (OnlyDigits(de).isEmpty())
            continue;
        const auto aprendido =
            CriaQuery(sql::q_buscaMaterialFornecedor,
                      {{"CODIGO_FORNECEDOR", codFornec}, {"CODIGO_MATERIAL", l["ProdutoPara"].AsString()}});
        if (!aprendido.IsEmpty()) {
            // An unchanged code is not written again.
            if (aprendido["CODIGO_MATERIAL_FORNECEDOR"].AsString() != de)
                ExecSQL(sql::Q_AlteraMatFornec,
                        {{"CODIGO_MATERIAL_FORNECEDOR", de},
                         {"SEQUENCIAL_MATERIAL_FORNECEDOR", aprendido["SEQUENCIAL_MATERIAL_FORNECEDOR"].Value()}});
        } else {
            ExecSQL(sql::Q_InsereMatFornec, {{"CODIGO_FORNECEDOR", codFornec},
                                             {"CODIGO_MATERIAL", N(l["ProdutoPara"])},
                                             {"DESCRICAO", l["DescricaoProdutoPara"]},
                                             {"CODIGO_MATERIAL_FORNECEDOR", de}});
        }
    }
}

// Joins the lines of one product and remittance note into one row of RxMemoryDataAux, from which
// GravaItens writes one item. The lines must come sorted by LinhasOrdenadas, since only neighbours
// are joined. Money is added over the whole group; quantities, codes and rates each follow their
// own rule below.
void TF_ImportacaoXml::AgrupaLinhas(const std::vector<Linha>& linhas)
{
    // Rows left by an attempt that failed would otherwise be saved again with this one.
    RxMemoryDataAux.EmptyTable();
    const bool cte = Estado.TipoDocumento == "CTe";
    // A complementary note may come without quantities, and so may a return where the profile
    // allows it.
    const bool exigeQuantidade = (!Perfil.devolucaoSemQuantidade || q_CategoriaEntrada["DEVOLUCAO"].AsInteger() == 0) &&
                                 q_CategoriaEntrada["NOTA_COMPLEMENTO"].AsInteger() == 0;
    // The freight of every line counts, as the bases and values do: the last line's alone would leave the freight of
    // the lines before it out of the item's value and bases.
    const char* const somados[] = {"BaseCalculoIcmsST",
                                   "ValorIcmsST",
                                   "BaseCalculoIPI",
                                   "ValorIPI",
                                   "BaseCalculoPIS",
                                   "BaseCalculoCofins",
                                   "ValorPIS",
                                   "ValorCofins",
                                   "BaseCalculoIcms",
                                   "ValorIcms",
                                   "DescontoItem",
                                   "DespesasAcessorias",
                                   "BASE_CALCULO_ICMS_ST_RETIDO",
                                   "VALOR_ICMS_ST_RETIDO",
                                   "ValorFrete"};
    const char* const taxas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
    ultimoAlmoxarifado = 0;
    // The outer loop has no step of its own: the inner one advances i past the group. It always
    // takes at least the first line, whose key equals itself, so the loop ends.
    for (std::size_t i = 0; i < linhas.size();) {
        const Linha& primeira = linhas[i];
        // The group's first line answers for the quantity. As unmarked lines sort first, a marked
        // line in this place means that the group has none unmarked.
        if (exigeQuantidade && N(primeira["QuantidadeConvertida"]) == 0 && !Marcado(primeira["AgruparMaterial"]))
            RecusaGravacao(
                "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade "
                "esteja preenchida! Por Favor Verifique os itens!",
                {.numerada = true, .titulo = "Informação"});
        // What describes the item rather than measures it comes from the first line.
        Linha grupo;
        for (const char* campo :
             {"id_item", "DescricaoProdutoPara", "FatorConversao", "QuantidadeCompra", "AplicacaoDireta", "QtdeCxPc"})
            grupo[campo] = primeira[campo];
        grupo["ProdutoPara"] = N(primeira["ProdutoPara"]);
        // The rule identifiers mean something only while the taxes are worked out automatically;
        // GravaItens stores null for them otherwise.
        if (vImpostoEntradaAutomatico)
            for (const char* campo :
                 {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"})
                grupo[campo] = primeira[campo];
        if (vRealizaApontamentoRetornoNotaRemessa == 1)
            grupo["SequencialNotaSaida"] = primeira["SequencialNotaSaida"];
        double valor = 0, quantidade = 0, convertida = 0;
        QHash<QString, double> soma;
        const auto chave = [](const Linha& l) { return std::pair(N(l["ProdutoPara"]), N(l["SequencialNotaSaida"])); };
        const auto chaveGrupo = chave(primeira);
        for (; i < linhas.size() && chave(linhas[i]) == chaveGrupo; ++i) {
            const Linha& l = linhas[i];
            valor += N(l["ProdutoValor"]);
            const bool agrupa = Marcado(l["AgruparMaterial"]);
            // A marked line adds its value but states the quantity anew. An unmarked line of 10
            // units worth 100.00 followed by a marked one of 10 units worth 20.00 gives 10 units
            // worth 120.00. Were the marked line first, the group would come to 20 units.
            if (agrupa) {
                quantidade = N(l["ProdutoQtde"]);
                convertida = N(l["QuantidadeConvertida"]);
            } else {
                quantidade += N(l["ProdutoQtde"]);
                convertida += N(l["QuantidadeConvertida"]);
            }
            // A marked line without a warehouse must not wipe the one found before it. After the
            // last group, ultimoAlmoxarifado holds the last warehouse taken, the one
            // GravaDistribuicao uses for shares without any.
            if (!agrupa || N(l["CodigoAlmoxarifado"]) > 0) {
                grupo["CodigoAlmoxarifado"] = l["CodigoAlmoxarifado"];
                ultimoAlmoxarifado = N(l["CodigoAlmoxarifado"]);
            }
            // The units follow the same idea: a marked line replaces them only where it states
            // one.
            for (const char* campo : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
                if (!agrupa || !l[campo].AsString().isEmpty())
                    grupo[campo] = l[campo];
            // Codes come from unmarked lines alone, the ones GravaNota checked for being filled,
            // and the last of them prevails.
            if (!agrupa)
                for (const char* campo : {"CfopPara", "IcmsPara", "CofinsPara", "IpiPara"})
                    grupo[campo] = l[campo];
            // The rates are the group's own, as its last line states them; bases and values add up.
            for (const char* campo :
                 {"ReducaoIcms", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "FORMATO_ICMS_ST_RETIDO"})
                grupo[campo] = l[campo];
            // A CT-e is the exception to the last line's rates: it keeps those of its first line.
            // The addresses are compared because two lines may hold equal values.
            if (!cte || &l == &primeira)
                for (const char* campo : taxas)
                    grupo[campo] = l[campo];
            for (const char* campo : somados)
                soma[campo] += N(l[campo]);
        }
        for (const char* campo : somados)
            grupo[campo] = soma[campo];
        grupo["ProdutoValor"] = valor;
        grupo["ProdutoQtde"] = quantidade;
        grupo["QuantidadeConvertida"] = convertida;
        // The unit price is worked out again from the joined figures, 120.00 over 10 units being
        // 12.00. Without a quantity it is 0, which avoids the division.
        grupo["ProdutoUnitario"] = quantidade > 0 ? valor / quantidade : 0;
        // With automatic taxes off, the format taken from the line is replaced: 1 when the group
        // has a positive ST value, null otherwise.
        if (!vImpostoEntradaAutomatico)
            grupo["FORMATO_ICMS_ST_RETIDO"] = soma["ValorIcmsST"] <= 0 ? Variant() : Variant(1);
        // Some documents state a rate and a base but no value. Where the profile asks for it, the
        // value is filled in: 1.65 on a base of 1000 gives 16.50. A stated value is left alone.
        if (Perfil.pisCofinsPelaAliquota && soma["ValorPIS"] == 0 && N(grupo["AliquotaPis"]) > 0)
            grupo["ValorPIS"] = N(grupo["AliquotaPis"]) * soma["BaseCalculoPIS"] / 100;
        if (Perfil.pisCofinsPelaAliquota && soma["ValorCofins"] == 0 && N(grupo["AliquotaCofins"]) > 0)
            grupo["ValorCofins"] = N(grupo["AliquotaCofins"]) * soma["BaseCalculoCofins"] / 100;
        // Only fields that the auxiliary table has are passed on, and others are dropped without a
        // word. A new field must therefore be added to that table as well as to the lists above.
        NamedValues valores;
        for (auto it = grupo.cbegin(); it != grupo.cend(); ++it)
            if (RxMemoryDataAux.FindField(it.key()))
                valores.push_back({it.key(), it.value()});
        RxMemoryDataAux.AppendRecord(valores);
    }
    MostraRegras(vImpostoEntradaAutomatico);
}

// Remembers the user's choices for the next import: the unit's conversion factor by material, and
// the translation of fiscal codes by entry category. It reads the single lines, so each pair of
// document code and chosen code is learned, not just the group's last.
void TF_ImportacaoXml::AprendeCodigos(const std::vector<Linha>& linhas)
{
    const Variant categoria = edt_CategoriaEntrada.Value();
    for (const Linha& l : linhas) {
        const QString unidade =
            Perfil.unidadeMaiuscula ? l["UnidadeMedida"].AsString().toUpper() : l["UnidadeMedida"].AsString();
        if (!unidade.isEmpty()) {
            const NamedValues conversao{{"CODIGO_MATERIAL", N(l["ProdutoPara"])},
                                        {"UNIDADE", unidade},
                                        {"FATOR_CONVERSAO", l["FatorConversao"]}};
            // A unit not yet known for the material is inserted and a known one updated, except
            // the default unit, whose factor an import does not change.
            const auto existe =
                CriaQuery(sql::ConversaoExiste, {{"CODIGO_MATERIAL", N(l["ProdutoPara"])}, {"UNIDADE", unidade}});
            if (existe["LINHAS"].AsInteger() == 0)
                ExecSQL(sql::InsereConversao, conversao);
            else if (existe["UNIDADE_DEFAULT"].AsInteger() != 1)
                ExecSQL(sql::Q_AtualizaConversao, conversao);
        }
        // A marked line has taught its unit by now, but its codes are not used for the item and so
        // are not learned.
        if (Marcado(l["AgruparMaterial"]))
            continue;
        const auto aprende = [&](const QString& statement, const QString& de, const Variant& para) {
            ExecSQL(statement, {{"CATEGORIA", categoria}, {"DE", de}, {"PARA", para}});
        };
        // Pads to three places, so "1" becomes "001" and "49" becomes "049"; a code that is longer
        // already stays whole.
        const auto tresDigitos = [](const QString& codigo) { return codigo.rightJustified(3, '0'); };
        // A document without an ICMS or IPI code is learned under "000" or "049", so the choice
        // made for it can be found again.
        aprende(sql::AprendeCfop, l["CfopDe"].AsString(), l["CfopPara"]);
        aprende(sql::AprendeIcms, l["IcmsDe"].AsString().isEmpty() ? "000" : l["IcmsDe"].AsString(), l["IcmsPara"]);
        aprende(sql::AprendeIpi, l["IpiDe"].AsString().isEmpty() ? "049" : tresDigitos(l["IpiDe"].AsString()),
                tresDigitos(l["IpiPara"].AsString()));
        if (!l["CofinsDe"].AsString().isEmpty())
            aprende(sql::AprendePisCofins, l["CofinsDe"].AsString(), l["CofinsPara"]);
    }
}

// Writes one item for each grouped row. The row itself serves as working memory: bases and values
// worked out for one tax are posted back into it and read again by the steps after, so the order
// of IPI, ICMS and PIS/COFINS and of the edits between them matters.
void TF_ImportacaoXml::GravaItens(const Variant& chave)
{
    const bool cte = Estado.TipoDocumento == "CTe";
    const double totalNota = NumeroXml(ValorTotal);
    for (TDataSet& w : RxMemoryDataAux) {
        // Reads the row at each call, so it gives the value as last written back and not as it was
        // when the loop reached the row.
        const auto valor = [&](const char* campo) { return N(w[campo].Value()); };
        // The base of a tax that the document did not state: the line's value, less its discount, with its expenses
        // and freight.
        const double baseCalculada = RoundHalfEven(valor("ProdutoValor"), 2) - RoundHalfEven(valor("DescontoItem"), 2) +
                                     RoundHalfEven(valor("DespesasAcessorias"), 2) +
                                     RoundHalfEven(valor("ValorFrete"), 2);
        // For a CT-e the base is the note's total. For others a base of 0 is replaced by the
        // computed one, also in the row: 1000 less 100 of discount, plus 20 of expenses and 30 of
        // freight, gives 950. Calling it can thus change the row.
        const auto base = [&](const char* campo) {
            if (cte)
                return totalNota;
            if (valor(campo) == 0) {
                w.Edit();
                w[campo] = baseCalculada;
                w.Post();
            }
            return valor(campo);
        };
        const Variant item = ProximoSequencial("TALVO_MAT.SQ_ITEM_ENTRADA");
        const double material = valor("ProdutoPara");
        // The check has already told the user why, or has raised by itself when no one is at the
        // screen. Abort stops the save at this item, before it is inserted.
        if (!almoxarifadoPermitidoMaterial(valor("CodigoAlmoxarifado"), material))
            Abort();
        validaUnidadeMedida(w["UnidadeMaterial"].AsString());
        // The value stored as merchandise and total is net of the discount, while the unit values
        // below are taken from the gross one.
        const double liquido = valor("ProdutoValor") - valor("DescontoItem");
        const double convertida = valor("QuantidadeConvertida");

        if (vImpostoEntradaAutomatico) {
            // The ICMS of the group being saved, from its own IPI value, into its own base and value.
            TQuery& situacao =
                Consultas.Abre(sql::TipoIcms, {{"CODIGO", w["IcmsPara"].AsString().rightJustified(3, '0')}});
            const auto icms = item_entrada::CalculaICMSItemEntrada(
                {.aliquota = valor("AliquotaIcms"),
                 .reducao = valor("ReducaoIcms"),
                 .base = valor("BaseCalculoIcms"),
                 .valorIcms = valor("ValorIcms"),
                 .descontoNota = valor("DescontoItem"),
                 .valorMercadoria = liquido,
                 .totalProdutos = liquido,
                 .despesasNota = valor("DespesasAcessorias"),
                 .frete = valor("ValorFrete"),
                 .ipiNaBase = valor("ValorIPI"),
                 .tipoTributacao = situacao.IsEmpty() ? 0 : int(situacao["CODIGO_TIPO_TRIBUTACAO"].AsInteger())});
            // Written back before the parameters are built, because the ICMS value and base stored
            // with the item are read from the row further down.
            w.Edit();
            w["BaseCalculoIcms"] = icms.base;
            w["ValorIcms"] = icms.valor;
            w.Post();
        }
        // The unit value divides by the converted quantity, so 120.00 over 24 units gives 5.00,
        // and without a quantity it is the whole value. A complete-item profile stores a converted
        // quantity that is not above 0 as 0, and the purchased quantity with it; the other
        // profiles store both as they stand and have retornaQtd work out the quantity in units.
        NamedValues p{
            {"SEQUENCIAL_ITEM_ENTRADA", item},
            {"SEQUENCIAL_NOTA_ENTRADA", chave},
            {"CODIGO_MATERIAL", material},
            {"SEQUENCIAL_NOTA_SAIDA", vRealizaApontamentoRetornoNotaRemessa == 1 ? valor("SequencialNotaSaida") : 0},
            {"CODIGO_ALMOXARIFADO", valor("CodigoAlmoxarifado")},
            {"APLICACAO_DIRETA", valor("AplicacaoDireta")},
            {"CODIGO_UNIDADE_MEDIDA", w["UnidadeMaterial"].Value()},
            {"UNIDADE_ENTRADA", w["UnidadeEstoque"].Value()},
            {"VALOR_MERCADORIA", liquido},
            {"VALOR_TOTAL", liquido},
            {"QUANTIDADE", convertida > 0 || !Perfil.itemCompleto ? convertida : 0},
            {"QUANTIDADE_CONVERSAO", convertida > 0 || !Perfil.itemCompleto ? valor("ProdutoQtde") : 0},
            {"QUANTIDADE_UND", !Perfil.itemCompleto ? retornaQtd(w["UnidadeMaterial"].AsString(), material,
                                                                 valor("ProdutoQtde"), convertida)
                               : convertida > 0     ? convertida
                                                    : 0},
            {"VALOR_UNITARIO", convertida > 0 ? valor("ProdutoValor") / convertida : valor("ProdutoValor")},
            {"VALOR_UNITARIO_ITEM", valor("ProdutoUnitario")}};

        const QString ipiPara = w["IpiPara"].AsString().rightJustified(3, '0');
        TQuery& ipi = Consultas.Abre(sql::TipoIpi, {{"CODIGO", ipiPara}});
        // A code missing from the table counts as one that gives credit. Where there is no credit,
        // rate and base are stored as 0, and a missing base is not filled in on the row.
        const bool creditaIpi = ipi.IsEmpty() || ipi["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1;
        const double aliquotaIpi = creditaIpi ? valor("AliquotaIPI") : 0;
        const double baseIpi = creditaIpi ? base("BaseCalculoIPI") : 0;
        // The item keeps the document's IPI; the credit is worked again from its base and rate.
        const double ipiDocumento = valor("ValorIPI");
        // The document's value was put aside just above because this overwrites it in the row. On
        // a base of 950 at 10 the row gets 95.00, which goes to VALOR_IPI_NFE, while VALOR_IPI
        // keeps what the document says. Without a rate both hold the document's value.
        if (aliquotaIpi > 0) {
            w.Edit();
            w["ValorIPI"] = baseIpi * aliquotaIpi / 100;
            w.Post();
        }
        // One credit of any tax on any item is enough. The flag starts false in B_GravaClick,
        // gathers through all items, and atualizaDadosCustoMedioUnitario does nothing while it is
        // false.
        geraCustoMedio = geraCustoMedio || creditaIpi;
        p.insert(p.end(), {{"VALOR_IPI", ipiDocumento},
                           {"CREDITA_IPI", creditaIpi ? 1 : 0},
                           {"ALIQUOTA_IPI_NFE", aliquotaIpi},
                           {"BASE_CALCULO_IPI", baseIpi},
                           {"IPI", valor("AliquotaIPI")},
                           {"VALOR_IPI_NFE", valor("ValorIPI")}});

        TQuery& icms = Consultas.Abre(sql::TipoIcms, {{"CODIGO", w["IcmsPara"].AsString().rightJustified(3, '0')}});
        // As with IPI, an unknown code gives credit of ICMS. The ST credit is the reverse: it
        // needs a code that is found and flagged for it.
        const bool creditaIcms = icms.IsEmpty() || icms["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1;
        const bool creditaSt = !icms.IsEmpty() && icms["SUBSTITUICAO_TRIBUTARIA"].AsInteger() == 1;
        geraCustoMedio = geraCustoMedio || creditaIcms || creditaSt;
        // Without credit the rate and the value of ICMS go in as 0, but the base is stored all the
        // same, filled in by base when the row has none.
        p.insert(p.end(), {{"ICMS", creditaIcms ? valor("AliquotaIcms") : 0},
                           {"ALIQUOTA_ICMS_NFE", creditaIcms ? valor("AliquotaIcms") : 0},
                           {"VALOR_ICMS_NFE", creditaIcms ? valor("ValorIcms") : 0},
                           {"CREDITA_ICMS", creditaIcms ? 1 : 0},
                           {"CREDITA_ICMS_ST", creditaSt ? 1 : 0},
                           {"QUANTIDADE_CAIXA", w["QtdeCxPc"].Value()},
                           {"REDUCAO_ICMS", valor("ReducaoIcms")},
                           {"CODIGO_NATUREZA_OPERACAO", valor("CfopPara")},
                           {"CODIGO_SITUACAO_TRIBUTARIA", w["IcmsPara"].Value()},
                           {"FORMATO_ICMS_ST_RETIDO", SeNaoVazio(w["FORMATO_ICMS_ST_RETIDO"].Value())},
                           {"BASE_CALCULO_ICMS", base("BaseCalculoIcms")},
                           {"BASE_CALCULO_ICMS_ST", valor("BaseCalculoIcmsST")},
                           {"ALIQUOTA_ICMS_ST", valor("AliquotaIcmsST")},
                           {"VALOR_ICMS_ST", valor("ValorIcmsST")},
                           {"SITUACAO_TRIBUTARIA_IPI", w["IpiPara"].Value()},
                           {"SITUACAO_TRIBUTARIA_PIS", w["CofinsPara"].Value()},
                           {"SITUACAO_TRIBUTARIA_COFINS", w["CofinsPara"].Value()},
                           {"BASE_CALCULO_ICMS_ST_RETIDO", valor("BASE_CALCULO_ICMS_ST_RETIDO")},
                           {"ALIQUOTA_ICMS_ST_RETIDO", valor("ALIQUOTA_ICMS_ST_RETIDO")},
                           {"ALIQUOTA_RED_ICMS_ST_RETIDO", valor("ALIQUOTA_RED_ICMS_ST_RETIDO")}});

        TQuery& pisCofins = Consultas.Abre(sql::TipoPisCofins, {{"CODIGO", w["CofinsPara"].AsString()}});
        // COFINS has no test of its own: this one answer decides the credit of both taxes. A code
        // taxed at rate zero gives none, even with the taxed type.
        const bool creditaPis = pisCofins.IsEmpty() || (pisCofins["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1 &&
                                                        pisCofins["TRIBUTADO_ALIQUOTA_ZERO"].AsInteger() != 1);
        geraCustoMedio = geraCustoMedio || creditaPis;
        const double aliquotaPis = creditaPis ? valor("AliquotaPis") : 0;
        const double aliquotaCofins = creditaPis ? valor("AliquotaCofins") : 0;
        // Unlike IPI and ICMS, a CT-e keeps here the base of its own row and does not take the
        // note's total.
        const double basePis = cte ? valor("BaseCalculoPIS") : base("BaseCalculoPIS");
        const double baseCofins = cte ? valor("BaseCalculoCofins") : base("BaseCalculoCofins");
        w.Edit();
        // With a positive rate the value is worked out from base and rate, replacing the
        // document's: 950 at 1.65 gives 15.675, not rounded here. With rate 0 the row's value
        // stays.
        if (aliquotaPis > 0)
            w["ValorPIS"] = basePis * aliquotaPis / 100;
        if (aliquotaCofins > 0)
            w["ValorCofins"] = baseCofins * aliquotaCofins / 100;
        w.Post();
        // IMPOSTO_AUTOMATICO is stored the other way round from the flag it comes from: 0 when the
        // taxes were worked out automatically, 1 when not. The three rule identifiers are filled
        // only in the first case.
        p.insert(p.end(), {{"ALIQUOTA_PIS", aliquotaPis},
                           {"ALIQUOTA_PERCENTUAL_PIS", aliquotaPis},
                           {"ALIQUOTA_COFINS", aliquotaCofins},
                           {"ALIQUOTA_PERCENTUAL_COFINS", aliquotaCofins},
                           {"VALOR_PIS_NFE", creditaPis ? valor("ValorPIS") : 0},
                           {"VALOR_COFINS_NFE", creditaPis ? valor("ValorCofins") : 0},
                           {"CREDITA_PIS", creditaPis ? 1 : 0},
                           {"CREDITA_COFINS", creditaPis ? 1 : 0},
                           {"BASE_CALCULO_PIS", basePis},
                           {"BASE_CALCULO_COFINS", baseCofins},
                           {"VALOR_DESCONTO_ITEM", valor("DescontoItem")},
                           {"ALIQUOTA_REDUCAO_ICMS_ST", valor("ReducaoIcms")},
                           {"DESPESAS_ACESSORIAS", valor("DespesasAcessorias")},
                           {"VALOR_ICMS_ST_RETIDO", valor("VALOR_ICMS_ST_RETIDO")},
                           {"VALOR_FRETE", valor("ValorFrete")},
                           {"IMPOSTO_AUTOMATICO", vImpostoEntradaAutomatico ? 0 : 1},
                           {"ID_PARAMETRO_IMP_ENT_ICMS",
                            vImpostoEntradaAutomatico ? w["id_parametro_imp_ent_ICMS"].Value() : Variant()},
                           {"ID_PARAMETRO_IMP_ENT_IPI",
                            vImpostoEntradaAutomatico ? w["id_parametro_imp_ent_IPI"].Value() : Variant()},
                           {"ID_PARAMETRO_IMP_ENT_PISCOFINS",
                            vImpostoEntradaAutomatico ? w["id_parametro_imp_ent_PISCOFINS"].Value() : Variant()}});
        p.push_back({"ITEM_COMPLETO", Perfil.itemCompleto ? 1 : 0});
        // Done when the list is complete, so that it overrides what was put in above. The names
        // stay in the list, since the one insert statement serves both profiles; only their values
        // become null, or 0 for the remittance note.
        if (!Perfil.itemCompleto)
            for (auto& [nome, v] : p)
                if (IsOneOf(nome, {"SEQUENCIAL_NOTA_SAIDA", "QUANTIDADE_CAIXA", "BASE_CALCULO_ICMS_ST_RETIDO",
                                   "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "FORMATO_ICMS_ST_RETIDO",
                                   "VALOR_ICMS_ST_RETIDO"}))
                    v = nome == "SEQUENCIAL_NOTA_SAIDA" ? Variant(0) : Variant();
        ExecSQL(sql::Q_InsereItemNota, p);
        // After the insert, so that what is learned is what the item was saved with.
        if (cte)
            gravaParametrosCte(p);
    }
}

// True when the query finds a row for the pair of warehouse and material. Otherwise the user is
// told and the answer is false, on which GravaItens aborts; without a screen it raises instead of
// returning.
bool TF_ImportacaoXml::almoxarifadoPermitidoMaterial(double almoxarifado, double material)
{
    if (!Consultas
             .Abre(sql::AlmoxarifadoPermitido, {{"CODIGO_ALMOXARIFADO", almoxarifado}, {"CODIGO_MATERIAL", material}})
             .IsEmpty())
        return true;
    const QString texto = "ATENÇÃO: O almoxarifado " + FloatToStr(almoxarifado) +
                          " não está permitido para o material/produto " + FloatToStr(material) +
                          "!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.";
    // Only the newest screen has a silent mode; the older ones show it even when driven.
    if (Estado.ImportacaoSemTela)
        Raise(texto);
    MessageDlg(texto, Msg::Information);
    return false;
}

void TF_ImportacaoXml::gravaDocumentosReferenciados(const Variant& nota)
{
    if (q_CategoriaEntrada["RELACIONAR_DOCUMENTOS"].AsInteger() != 1)
        return;
    // The relation kind belongs to the note and not to the document: each note found sets it, so
    // the last one decides.
    QString relacao = "NE";
    bool encontrada = false;
    for (TDataSet& doc : RxMemoryDocRelacionados) {
        // Starts empty for each document, so nothing is carried over from the one before.
        QHash<QString, Variant> p;
        const QString chave = doc["chaveacesso"].AsString();
        const QString modelo = doc["Mod"].AsString();
        if (!chave.isEmpty()) {
            // A key that the company's notes do not hold is kept all the same, so that the note can name it.
            p["TIPO"] = "I";
            p["CHAVE_ACESSO"] = chave;
            for (TDataSet& nf :
                 CriaQuery(sql::Q_BuscaNfeReferenciada, {{"CHAVE_ACESSO", chave}, {"CODIGO_EMPRESA", CodigoEmpresa}})) {
                const bool saida = nf["TIPO_DOCUMENTO"].AsInteger() == 1;
                p["MODELO"] = "NFE";
                p["TIPO"] = saida ? "S" : "E";
                relacao = saida ? "NS" : "NE";
                p[saida ? "NOTA_SAIDA_RELACIONADA" : "NOTA_ENTRADA_RELACIONADA"] = nf["SEQUENCIAL_NOTA"].Value();
                encontrada = true;
            }
        } else if (IsOneOf(modelo, {"1", "01", "4", "04"})) {
            // Models 1 and 01 are stored as NF, 4 and 04 as NFP; both are searched among the
            // producer notes.
            p["MODELO"] = IsOneOf(modelo, {"1", "01"}) ? "NF" : "NFP";
            const double valor = NumeroXml(doc["Valor"].AsString());
            auto produtor = CriaQuery(sql::Q_BuscaNFP, {{"DATA_EMISSAO", doc["DataEmissao"].AsString()},
                                                        {"ESPECIE", doc["especie"].AsString()},
                                                        {"NUMERO", doc["Nota"].AsString()},
                                                        {"SERIE", doc["serie"].AsString()},
                                                        {"VALOR", valor}});
            // Series, number and date are stored only when no producer note was found. When one
            // is, its identifier is enough and the type becomes R.
            if (produtor.IsEmpty()) {
                p["TIPO"] = "I";
                p["SERIE"] = doc["serie"].Value();
                p["NUMERO_DOCUMENTO"] = doc["Nota"].AsString();
                p["DATA_EMISSAO"] = doc["DataEmissao"].Value();
            }
            for (TDataSet& nfp : produtor) {
                p["ID_NOTA_FISCAL_PRODUTOR"] = nfp["ID_NOTA_FISCAL_PRODUTOR"].Value();
                p["TIPO"] = "R";
            }
        }
        NamedValues valores{{"ID_NOTA_ENTRADA_DOCUMENTOS", ProximoSequencial("TALVO_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS")},
                            {"SEQUENCIAL_NOTA_ENTRADA", nota}};
        // Every column is named each time, and one that was not set goes in as null, so the
        // statement has a value for each of these parameters.
        for (const char* coluna :
             {"NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA", "CHAVE_ACESSO", "ID_NOTA_FISCAL_PRODUTOR", "TIPO",
              "MODELO", "NUMERO_DOCUMENTO", "SERIE", "DATA_EMISSAO"})
            valores.push_back({coluna, p.value(coluna)});
        ExecSQL(sql::Q_insereDocReferenciado, valores);
    }
    // The older screens keep no relation kind.
    if (encontrada && Recente())
        ExecSQL(sql::TipoDocumentosRelacionados, {{"TIPO", relacao}, {"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

// Teaches the codes of a CT-e item to its category for later imports. The item's parameters are
// taken as they were saved, after the credit rules, so a rate without credit is learned as 0.
void TF_ImportacaoXml::gravaParametrosCte(const NamedValues& item)
{
    // The flag is set after the insert below, so once a parameter has been learned further items
    // return here without a query.
    if (Estado.ParametroCteGravado)
        return;
    // The freight of a category is learned once, under the line's own name, with the codes just saved.
    const QString descricao = RxMemoryData["ProdutoDescricao"].AsString();
    if (Existe(sql::Q_parametros_cte,
               {{"SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada}, {"DESCRICAO", descricao}}))
        return;
    // Searches the list by name and gives null for a name that is not there. A column renamed in
    // GravaItens would thus be learned as null without an error, so both places must change
    // together.
    const auto valor = [&](const char* nome) {
        for (const auto& [n, v] : item)
            if (n == nome)
                return v;
        return Variant();
    };
    ExecSQL(sql::InsereParametroCte, {{"SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada},
                                      {"MATERIAL_DESCRICAO_DE", descricao.toUpper()},
                                      {"CODIGO_MATERIAL", valor("CODIGO_MATERIAL")},
                                      {"UNIDADE_MEDIDA", valor("CODIGO_UNIDADE_MEDIDA")},
                                      {"CST_ICMS", valor("CODIGO_SITUACAO_TRIBUTARIA")},
                                      {"ALIQUOTA_ICMS", valor("ALIQUOTA_ICMS_NFE")},
                                      {"CST_IPI", valor("SITUACAO_TRIBUTARIA_IPI")},
                                      {"ALIQUOTA_IPI", valor("ALIQUOTA_IPI_NFE")},
                                      {"CST_PIS_COFINS", valor("SITUACAO_TRIBUTARIA_PIS")},
                                      {"ALIQUOTA_PIS", valor("ALIQUOTA_PIS")},
                                      {"ALIQUOTA_COFINS", valor("ALIQUOTA_COFINS")}});
    Estado.ParametroCteGravado = true;
}

// Creates the payable titles of the note, or links to it those that exist already as advances. The
// titles are handled in order of due date, whatever order they were typed in.
void TF_ImportacaoXml::GravaTitulos(const Variant& chave)
{
    // The older screens fall back on the company's default for payables.
    const Variant local =
        SelectValue(Recente() ? sql::Q_ParametroCobranca : TelasAntigas_sql::ParametroCobrancaOuPadrao,
                    {{"P_CODIGO_EMPRESA", CodigoEmpresa}});
    std::vector<Linha> titulos;
    for (TDataSet& t : RxMTitulos) {
        Linha l;
        for (const TField* campo : t.Fields())
            l[campo->FieldName()] = campo->Value();
        titulos.push_back(std::move(l));
    }
    // Due dates are compared as day numbers, and a title without one counts as 0 and comes first.
    // Titles due on the same day keep their typed order.
    std::stable_sort(titulos.begin(), titulos.end(),
                     [](const Linha& a, const Linha& b) { return N(a["DataVencimento"]) < N(b["DataVencimento"]); });
    int posicao = 0;
    for (const Linha& t : titulos) {
        // The position goes into the title's number: note 123 gives 123-1, 123-2 and so on.
        // Advances count too, though they keep their own number, so an advance in second place
        // makes the next new title 123-3.
        ++posicao;
        const Variant entidade =
            BuscaCampo("TALVO_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", t["Fornecedor"]);
        // Each title's supplier is checked, because it may differ from the note's supplier, which
        // GravaNota checked.
        if (!EntidadeAtiva(StrToFloat(entidade.AsString())))
            RecusaGravacao(NumeroNota + " - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                        "Cadastro de Entidades! ",
                           {.tipo = Msg::Error, .semNumero = true});
        Variant titulo;
        if (t["Adiantamento"].AsInteger() == 1) {
            // The advance is the title itself: its costs and its approval are its own.
            titulo = t["SequencialTitulo"];
            ExecSQL(sql::VinculaAdiantamento,
                    {{"SEQUENCIAL_NOTA_ENTRADA", chave}, {"SEQUENCIAL_TITULO_PAGAR", titulo}});
            // Asked after the advance is linked, so that the sum takes it in. A sum equal to the
            // note's total is accepted and a greater one raises, which undoes the link with the
            // rest of the save.
            const double pago = SelectValue(sql::PagoPelaNota, {{"SEQUENCIAL_NOTA_ENTRADA", chave}}).AsFloat();
            if (pago == 0 && nValotTotalNF == 0)
                Raise(NumeroNota +
                      "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!");
            if (pago > nValotTotalNF)
                Raise(NumeroNota +
                      "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao "
                      "valor total da nota!");
        } else {
            // The title's issue date is the note's date of entry, not of issue. Without a
            // configured company for payables, the note's own company is used.
            titulo = ProximoSequencial("TALVO_FIN.SQ_TITULO_PAGAR");
            ExecSQL(sql::Q_TituloPagar, {{"SEQUENCIAL_TITULO_PAGAR", titulo},
                                         {"CODIGO_FORNECEDOR", t["Fornecedor"]},
                                         {"DATA_EMISSAO", Variant(edt_Data.Date())},
                                         {"DATA_VENCIMENTO", t["DataVencimento"]},
                                         {"VALOR", N(t["Valor"])},
                                         {"NUMERO_TITULO", NumeroNota + "-" + QString::number(posicao)},
                                         {"CODIGO_EMPRESA", CodigoEmpresa},
                                         {"SEQUENCIAL_NOTA_ENTRADA", chave},
                                         {"CODIGO_EMPRESA_LOCAL", local.IsNull() ? Variant(CodigoEmpresa) : local}});
        }
        ExecSQL(sql::CustoTitulo, {{"SEQUENCIAL_NOTA_ENTRADA", chave},
                                   {"SEQUENCIAL_TITULO_PAGAR", titulo},
                                   {"APROVADO", t["Aprovado"].AsString()}});
    }
}

// Puts the list and the editor on the saved note, stores its XML, closes it and tells the outcome.
// Two kinds of failure are kept apart: one in the closing itself leaves the note open and is told
// at the end, while one in the steps around it ends the method with the import button disabled.
void TF_ImportacaoXml::FechaImportacao(const Variant& nota)
{
    // The note is committed: what fails from here on is told as an inconsistency of a saved note.
    // Why the note stayed open, for the user who must close it by hand.
    std::optional<QString> inconsistente;
    try {
        if (F_Nota_Entrada_Novo) {
            if (!Estado.ImportacaoSemTela) {
                pnlGerandoNota.SetVisible(true);
                // Painted before the close holds the screen.
                Application::ProcessMessages();
            }
            // Hides the panel on every way out of this block, also when an exception passes
            // through.
            const auto esconde = qScopeGuard([this] { pnlGerandoNota.SetVisible(false); });
            TF_Nota_Entrada_Detalhe_Novo& editor = *F_Nota_Entrada_Detalhe_Novo;
            editor.Sessao.SequenceNotaEntradaImportacao = nota;
            // The editor works on the list's current row, so the list is brought to the new note
            // before the editor takes it as its table.
            TQuery& lista = PosicionaLista(nota, CodigoEmpresa);
            editor.MainTable = lista;
            // The editor is reused from one import to the next: it takes up this note's situation before it closes
            // it, not the one of the note it showed last, whose close would have turned its button to reopening.
            editor.AssumeSituacao();
            // The note closes with the freight type and modality it was imported with.
            editor.LembraModeloCategoria();
            // Stored before the closing, so that a note which fails to close still has its
            // document.
            gravaXMLNota(nota);
            // A closing that fails is noted and not passed on, because the import itself has
            // succeeded.
            try {
                editor.b_conferir_notaClick();
            } catch (const EAbort&) {
                // Its own dialog said why.
                inconsistente = QString();
            } catch (const Exception& e) {
                inconsistente = e.Message();
            }
        }
    } catch (const Exception& e) {
        // Importing again would write the note a second time.
        B_Grava.SetEnabled(false);
        if (Estado.ImportacaoSemTela)
            Raise(ErroAoImportar(e.Message()));
        Refuse("Documento " + NumeroNota + " - Importado com inconsistências!\r\n" + e.Message(), Msg::Warning,
               "Atenção");
    }
    // No value means that the note closed. An empty text means that it did not and the reason has
    // been shown already, so the message adds none; any other text is the reason and is shown on a
    // second line.
    if (inconsistente) {
        if (Estado.ImportacaoSemTela)
            Raise(ErroAoImportar("Multi CTe importado com inconsistências"));
        MessageDlg("Documento " + NumeroNota + " - Importado com inconsistências!" +
                       (inconsistente->isEmpty() ? QString() : "\r\n" + *inconsistente),
                   Msg::Warning, Answers::Ok, "Atenção");
    } else if (!Estado.ImportacaoSemTela) {
        MessageDlg("Documento " + NumeroNota + " - Dados Importados com sucesso.", Msg::Information, Answers::Ok,
                   "Informação");
    }
    // A caller that drives the screen waits for no one: the note is left for the user to open.
    if (F_Nota_Entrada_Novo && !Estado.ImportacaoSemTela)
        F_Nota_Entrada_Detalhe_Novo->AlteraRegistro(F_Nota_Entrada_Novo->Q_Nota_Entrada);
    Close();
}

// Gives each row as a set of values by field name that no longer depends on the table's cursor or
// on later edits. Reading a name that the table lacks gives an empty Variant and no error, so a
// misspelt field in the code above behaves like an empty one.
std::vector<TF_ImportacaoXml::Linha> TF_ImportacaoXml::Copia(TDataSet& tabela)
{
    std::vector<Linha> linhas;
    for (TDataSet& linha : tabela) {
        Linha l;
        for (const TField* campo : linha.Fields())
            l[campo->FieldName()] = campo->Value();
        linhas.push_back(std::move(l));
    }
    return linhas;
}

// Reopens the list on a single note and returns that query, whose current row is then the note.
// The date filter is lifted and all six situations are let in, since otherwise the list's filters
// could hide the note. The list form must exist, and it keeps these settings afterwards.
TQuery& TF_ImportacaoXml::PosicionaLista(const Variant& nota, const Variant& empresa)
{
    TQuery& lista = F_Nota_Entrada_Novo->Q_Nota_Entrada;
    lista.Close();
    lista.Param("ELIMINAR_FILTRO_DATA") = 1;
    for (const char* situacao : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA"})
        lista.Param(situacao) = "S";
    lista.Param("CODIGO_EMPRESA") = empresa;
    lista.Param("SEQUENCIAL_NOTA_ENTRADA") = nota;
    lista.Open();
    return lista;
}

void TF_ImportacaoXml::gravaXMLNota(const Variant& nota)
{
    // The text as it was loaded, whatever its length: every real NF-e is longer than a few thousand characters.
    // The NF-e 3.10 screen writes it within the save's transaction; the others commit it on its own.
    ExecSQL(Perfil.layout == PerfilImportacao::Layout::NFe310 ? TelasAntigas_sql::GravaXMLNaTransacao : sql::Q_GravaXML,
            {{"ARQUIVO_XML", XMLDocument1.XML()}, {"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

// The quantity in units, for profiles without complete items. With calcula_qtd set, the converted
// quantity is the answer; otherwise the material's purchase factor for the unit multiplies the
// purchased quantity, so a factor of 12 and 5 boxes give 60.
double TF_ImportacaoXml::retornaQtd(const QString& unidade, double material, double quantidade, double convertida)
{
    if (calcula_qtd != 0)
        return convertida;
    return SelectValue(sql::FatorConversaoCompra, {{"CODIGO_MATERIAL", material}, {"UNIDADE", unidade}}).AsFloat() *
           quantidade;
}
