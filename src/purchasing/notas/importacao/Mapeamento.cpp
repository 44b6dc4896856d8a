// The mapping run: each line of the document becomes a line of the company's own material and entry codes, from what
// earlier imports learned, the category's code mappings and the XML, or from the entry-tax rules; and the material
// data that a product brings to its line.
#include "purchasing/notas/importacao/ImportacaoXml.h"

#include "frame/Consultas.h"
#include "platform/core/Currency.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/notas/importacao/Mapeamento.sql.h"
#include "purchasing/notas/regras/U_RegraImpostoEntrada.h"

using sql = Mapeamento_sql;

namespace {

/// Where a group of the XML states each value of a tax. A name that starts with "=" is a value in itself.
struct GrupoTributo {
    // The name of the group's element under the tax's own node; LeTributo takes the groups in
    // table order.
    const char* tag;
    // The child element that holds the situation code. A group in which it is empty is passed over
    // unless semTeste is set.
    const char* codigo;
    /// The code is the origin digit followed by the CST.
    bool origem = false;
    /// Read whether its code is there or not: the last resort of its table.
    bool semTeste = false;
    // From here on a null name means that the group states no such value. LeTributo then returns
    // an empty text for it, and SePresente leaves the line's field as it was.
    const char* aliquota = nullptr;
    const char* base = nullptr;
    const char* valor = nullptr;
    const char* reducao = nullptr;
    const char* aliquotaST = nullptr;
    const char* baseST = nullptr;
    const char* valorST = nullptr;
    const char* reducaoST = nullptr;
};

// The order is the order of the search, and the group with semTeste has to stay last: it is
// accepted even with no code, so a group placed after it would never be reached. The CST groups
// put the origin digit in front, so origin 0 with CST 10 reads "010"; the CSOSN groups give the
// bare code, such as "101".
const GrupoTributo GruposICMS[] = {
    {"ICMS00", "CST", true, false, "pICMS", "vBC", "vICMS"},
    {"ICMS10", "CST", true, false, "pICMS", "vBC", "vICMS", nullptr, "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMS20", "CST", true, false, "pICMS", "vBC", "vICMS", "pRedBC"},
    {"ICMS30", "CST", true, false, nullptr, nullptr, nullptr, nullptr, "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMS40", "CST", true, false, nullptr, nullptr, "vICMSDeson"},
    {"ICMS51", "CST", true, false, "pICMS", "vBC", "vICMS"},
    {"ICMS60", "CST", true},
    {"ICMS70", "CST", true, false, "pICMS", "vBC", "vICMS", "pRedBC", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMS90", "CST", true, false, "pICMS", "vBC", "vICMS", nullptr, "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMSSN101", "CSOSN", false, false, "pCredSN", nullptr, "vCredICMSSN"},
    {"ICMSSN102", "CSOSN"},
    {"ICMSSN201", "CSOSN", false, false, "pCredSN", nullptr, "vCredICMSSN"},
    {"ICMSSN202", "CSOSN"},
    {"ICMSSN500", "CSOSN", false, false, nullptr, "vBCSTRet", nullptr, nullptr, nullptr, "vICMSSTRet"},
    {"ICMSSN900", "CSOSN", false, true, "pICMS", "vBC", "vICMS", nullptr, "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
};

// The CT-e groups carry no origin digit, so a code here is the bare CST. ICMS45 gives its rate,
// base and value as the literal "0", which SePresente writes to the line, whereas ICMS60 leaves
// them empty and the fields untouched.
const GrupoTributo GruposICMSCTe[] = {
    {"ICMS00", "CST", false, false, "pICMS", "vBC", "vICMS"},
    {"ICMS20", "CST", false, false, "pICMS", "vBC", "vICMS"},
    {"ICMS45", "CST", false, false, "=0", "=0", "=0"},
    {"ICMS60", "CST"},
    {"ICMS90", "CST", false, false, "pICMS", "vBC", "vICMS", nullptr, "pRedBC", "vBC", "vCred"},
};

// IPINT brings nothing but its code, so an item with that group keeps whatever IPI rate the line
// already had.
const GrupoTributo GruposIPI[] = {
    {"IPINT", "CST"},
    {"IPITrib", "CST", false, false, "pIPI", "vBC", "vIPI"},
};

// COFINSQtde gives a value without a rate or a base, so only the value reaches the line from it.
const GrupoTributo GruposCOFINS[] = {
    {"COFINSAliq", "CST", false, false, "pCOFINS", "vBC", "vCOFINS"},
    {"COFINSNT", "CST"},
    {"COFINSOutr", "CST", false, false, "pCOFINS", "vBC", "vCOFINS"},
    {"COFINSQtde", "CST", false, false, nullptr, nullptr, "vCOFINS"},
};

// Keeps the same shape as the COFINS table, with the element names of PIS.
const GrupoTributo GruposPIS[] = {
    {"PISAliq", "CST", false, false, "pPIS", "vBC", "vPIS"},
    {"PISNT", "CST"},
    {"PISOutr", "CST", false, false, "pPIS", "vBC", "vPIS"},
    {"PISQtde", "CST", false, false, nullptr, nullptr, "vPIS"},
};

/// The first group of the table that states its code.
template <std::size_t N>
TributoXml LeTributo(const XmlNode& imposto, const GrupoTributo (&grupos)[N])
{
    // Stays with every text empty when no group matches. The callers need no separate test, since
    // empty texts leave the line's values alone.
    TributoXml t;
    for (const GrupoTributo& g : grupos) {
        // An item without this tax passes an empty node; each group is then read from an empty
        // node too instead of calling Child on nothing.
        const XmlNode no = imposto ? imposto.Child(g.tag) : XmlNode();
        const QString codigo = TextoXml(no, g.codigo);
        if (codigo.isEmpty() && !g.semTeste)
            continue;
        // Resolves one column of the table: a null name gives an empty text, "=0" gives the text
        // "0", and any other name is read from the group's element.
        const auto le = [&](const char* campo) {
            return !campo ? QString() : campo[0] == '=' ? QString(campo + 1) : TextoXml(no, campo);
        };
        // The values are positional and must follow the member order of TributoXml. With an origin
        // of "0" and a CST of "00" the code becomes "000".
        t = {(g.origem ? TextoXml(no, "orig") : QString()) + codigo,
             le(g.aliquota),
             le(g.base),
             le(g.valor),
             le(g.reducao),
             le(g.aliquotaST),
             le(g.baseST),
             le(g.valorST),
             le(g.reducaoST)};
        // One group is enough: without the break, a later group with a code, or the semTeste one,
        // would overwrite what was found.
        break;
    }
    return t;
}

// Strips each "-1" found in the code, so "-1" alone becomes empty and "0-1" becomes "0". The
// parameter is a copy, so the caller's TributoXml keeps its code.
QString SemMenosUm(QString codigo)
{
    return codigo.remove("-1");
}

// Reads one position of a rule's result. A position beyond the end, or an empty one, gives a null
// Variant, so a result shorter than expected clears the field instead of reading out of bounds.
Variant Elemento(const TRetornaRegra& regra, std::size_t i)
{
    return i < regra.size() && !regra[i].AsString().isEmpty() ? regra[i] : Variant();
}

// The first column of the row the query stands on, or null when it found none. The mapping
// statements must therefore select the target code as their first column.
Variant PrimeiroValor(const TDataSet& q)
{
    return q.IsEmpty() ? Variant() : q.Fields().front()->Value();
}

/// Sets the field from the XML only when the XML states it.
void SePresente(TDataSet& linha, const char* campo, const QString& texto)
{
    // An empty text means "not stated" and keeps the field, while a stated "0" is written. That is
    // how the zeros set by ZeraAliquotas survive for rates the XML leaves out.
    if (!texto.isEmpty())
        linha[campo] = NumeroXml(texto);
}

} // namespace

/// An error while a rule is copied names the tax it was for, on either screen; a check that the copy runs and that
/// stops after its own warning is an error of the step too, told by the name of the abort. The NF-e 4.00 screen ends
/// the run with it; the older screens show it, close, and go on with the next step: its fields keep what the line
/// held.
template <class Passo>
void ImportacaoXml::PassoRegra(const QString& imposto, Passo&& passo)
{
    const QString texto = "Ocorreu um erro ao buscar as Regras de Impostos de " + imposto + ": ";
    try {
        passo();
    } catch (const Exception& e) {
        // On the screens that continue, RegraAusente shows its own warning and then aborts, so the
        // abort arrives here and is given this fixed text in a second message.
        const QString motivo = dynamic_cast<const EAbort*>(&e) ? QString("Operation aborted") : e.Message();
        // The text raised by RegraAusente is caught as well and raised again behind the tax's
        // name, so the final message holds both.
        if (!Perfil.regraAusenteContinua)
            Raise(texto + "\r\n" + motivo);
        MessageDlg(texto + "\r\n" + motivo, Msg::Error, Answers::Ok);
        FechaPorRegraAusente();
    }
}

// Starts the mapping run and records how far it got. MapeamentoCompleto is false and
// ItemInterrompido names the current item while lines are built; an exception skips the closing
// assignments, so both still tell where the run stopped. Rows are appended to RxMemoryData and
// nothing here empties it first.
void ImportacaoXml::buscaDeParaCategoria(double categoria, const Variant& dataEntrada, const QString& textoData)
{
    // Without a category there is nothing to map by; the state of the previous run is left as it
    // was.
    if (categoria <= 0)
        return;
    old_Categoria = categoria;
    MapeamentoCompleto = false;
    ItemInterrompido.clear();
    if (Estado.TipoDocumento != "NFe") {
        // Set before the CT-e is read, so that a failure while reading its values is already
        // attributed to item 0.
        ItemInterrompido = "0";
        const auto vPrest = InfCte().Get_vPrest();
        const auto componentes = vPrest.Get_Comp();
        // One line carries the total of the service under the description "FRETE". A profile with
        // a line per component also comes here when the CT-e lists none, since it would otherwise
        // produce no line.
        if (!Perfil.linhaPorComponente || componentes.Count() == 0) {
            GeraLinhaFreteCTe(categoria, dataEntrada, textoData, "FRETE", NumeroXml(vPrest.Get_vTPrest()), 0);
        } else {
            int i = 0;
            for (const auto& comp : componentes) {
                ItemInterrompido = QString::number(i);
                GeraLinhaFreteCTe(categoria, dataEntrada, textoData, comp.Get_xNome(), NumeroXml(comp.Get_vComp()), i);
                ++i;
            }
        }
        // Reached only if no line threw, so the flag can be read as "all lines were built".
        MapeamentoCompleto = true;
        ItemInterrompido.clear();
        return;
    }
    if (!Perfil.itemRecente)
        calcula_qtd = q_CategoriaEntrada["INFORMAR_QTDE_AUX_MOV_ESTOQUE"].AsFloat();
    // The grid shows the lines once they are all built.
    const DisabledControls congelada{RxMemoryData};
    // The lambda is generic, as MapeiaItemNFe is a template, so that one body serves whichever
    // document type ComNFe passes in.
    ComNFe([&](const auto& doc) {
        int n = 0;
        for (const auto& det : doc.Get_NFe().Get_infNFe().Get_det()) {
            ++n;
            ItemInterrompido = det.Get_nItem();
            // An item without nItem is named by its position, counted from 1: the third item
            // becomes "3".
            if (ItemInterrompido.isEmpty())
                ItemInterrompido = QString::number(n);
            MapeiaItemNFe(det, categoria, dataEntrada, textoData);
        }
    });
    MapeamentoCompleto = true;
    ItemInterrompido.clear();
}

// Fills the line's codes and rates from the entry-tax rules, one PassoRegra for each tax, so that
// on the screens that continue a failure in ICMS does not keep IPI and PIS/COFINS from being
// looked up. It reads IdClassificacaoFiscal, which the caller must have set for this very line. A
// null icmsXml marks a CT-e line.
void ImportacaoXml::AplicaRegras(double categoria, const Variant& dataEntrada, const QString& textoData,
                                 const TributoXml* icmsXml)
{
    TDataSet& l = RxMemoryData;
    // A return category is looked up with the customer's classification, any other with the
    // supplier's. The description follows the same choice, so the message names the value that was
    // really searched.
    const bool devolucao = q_CategoriaEntrada["DEVOLUCAO"].AsInteger() == 1;
    const int enquadramento = devolucao ? EnquadramentoCliente : EnquadramentoFornecedor;
    const QString descricaoEnquadramento = devolucao ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao;
    // These two texts serve only the messages for a missing rule; they are built once because the
    // tax steps share them.
    const QString produto = " Produto: " + l["ProdutoPara"].AsString() + " - " + l["ProdutoDescricao"].AsString() +
                            "\r\n Categoria: " + FloatToStr(categoria) + " - " +
                            q_CategoriaEntrada["Descrição"].AsString() + "\r\n";
    const QString estabelecimento = " UF Origem: " + UF + "\r\n UF Destino: " + UfEmpresa +
                                    "\r\n Natureza: " + QString::number(NaturezaEstabelecimento) +
                                    "\r\n Enquadramento: " + descricaoEnquadramento;

    PassoRegra("ICMS", [&] {
        const TRetornaRegra r = BuscaRegraICMSEntrada(categoria, UF, UfEmpresa, NaturezaEstabelecimento, enquadramento,
                                                      IdClassificacaoFiscal, dataEntrada, &Consultas);
        // Tested before any field is written: RegraAusente leaves by an exception, so a missing
        // rule changes none of this tax's fields.
        if (!RegraEncontrada(r))
            RegraAusente("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r\n" + produto +
                         estabelecimento + "\r\n Data Entrada: " + textoData);
        // The indexes are positions in the result of this look-up and differ from tax to tax: the
        // entry situation is element 9 here, 5 for IPI and 8 for PIS/COFINS. An empty element
        // clears its field.
        l["id_parametro_imp_ent_ICMS"] = Elemento(r, 0);
        l["CfopPara"] = Elemento(r, 8);
        l["IcmsPara"] = Elemento(r, 9);
        l["AliquotaIcms"] = Elemento(r, 10);
        // An NF-e line takes the rule's reduction on each screen, a CT-e line only where the
        // profile asks for it.
        if (icmsXml || Perfil.reducaoRegraCTe)
            l["ReducaoIcms"] = Elemento(r, 11);
        if (Perfil.stRetido)
            l["FORMATO_ICMS_ST_RETIDO"] = Elemento(r, 25);
        // The withheld-ST figures come from the document even when the rules decide the codes, and
        // only those the XML states are written.
        if (icmsXml && Perfil.stRetido) {
            SePresente(l, "ALIQUOTA_ICMS_ST_RETIDO", icmsXml->aliquotaST);
            SePresente(l, "BASE_CALCULO_ICMS_ST_RETIDO", icmsXml->baseST);
            SePresente(l, "ALIQUOTA_RED_ICMS_ST_RETIDO", icmsXml->reducaoST);
            SePresente(l, "VALOR_ICMS_ST_RETIDO", icmsXml->valorST);
        }
    });
    PassoRegra("IPI", [&] {
        // IdEntidade is a floating-point number, so its fraction is cut off before it serves as a
        // key.
        const TRetornaRegra r =
            BuscaRegraIPIEntrada(categoria, IdClassificacaoFiscal, std::trunc(IdEntidade), dataEntrada, &Consultas);
        if (!RegraEncontrada(r))
            RegraAusente("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: \r\n" + produto +
                         " Fornecedor: " + QString::number(IdEntidade, 'f', 0) + " - " + RazaoSocialFornecedor +
                         "\r\n Data Entrada: " + textoData +
                         "\r\nClassificação Fiscal: " + QString::number(IdClassificacaoFiscal));
        l["id_parametro_imp_ent_IPI"] = Elemento(r, 0);
        l["IpiPara"] = Elemento(r, 5);
        l["AliquotaIPI"] = Elemento(r, 6);
    });
    // The only one of the look-ups that takes both the classification chosen above and the
    // supplier's id.
    PassoRegra("PISCOFINS", [&] {
        const TRetornaRegra r = BuscaRegraPisCofinsEntrada(categoria, IdClassificacaoFiscal, enquadramento,
                                                           std::trunc(IdEntidade), dataEntrada, &Consultas);
        if (!RegraEncontrada(r))
            RegraAusente("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: \r\n" +
                         produto + estabelecimento);
        l["id_parametro_imp_ent_PISCOFINS"] = Elemento(r, 0);
        l["CofinsPara"] = Elemento(r, 8);
        l["AliquotaPis"] = Elemento(r, 9);
        l["AliquotaCofins"] = Elemento(r, 10);
    });
    // On the screens that go on after a failed step this is reached as well, so the rules may be
    // shown for a line that got just some of them.
    MostraRegras(true);
}

// Gives a fresh line zero rates, so that a rate the XML does not state reads 0 and not null. It
// has to run straight after Append: called later, it would wipe the rates taken from the XML or
// the rules.
void ImportacaoXml::ZeraAliquotas()
{
    // The oldest screen's new line leaves its rates empty.
    if (Perfil.layout == PerfilImportacao::Layout::NFe200)
        return;
    for (const char* aliquota : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
        RxMemoryData[aliquota] = 0;
}

// Never returns to its caller: it either raises the text or shows it and aborts. AplicaRegras
// relies on that, because the lines after each check read the result as found. It is meant to be
// called inside PassoRegra, which catches both exits.
void ImportacaoXml::RegraAusente(const QString& texto)
{
    if (!Perfil.regraAusenteContinua)
        Raise(texto);
    MessageDlg(texto, Msg::Warning, Answers::Ok);
    Abort();
}

// Builds one NF-e line: appends it, copies the item's own data, finds the company's material by
// the supplier's code, then takes the entry codes either from the rules or from the category's
// mappings, and posts. An exception on the way leaves the appended line unposted by this method.
template <class Det>
void ImportacaoXml::MapeiaItemNFe(const Det& det, double categoria, const Variant& dataEntrada,
                                  const QString& textoData)
{
    TDataSet& l = RxMemoryData;
    const auto prod = det.Get_prod();
    const XmlNode imposto = det.Get_imposto().DOMNode();
    // Reopens the line if something has posted it in the meantime; AtualizaFatorConversao, for
    // one, posts a line that is not being inserted.
    const auto edita = [&] {
        if (!l.Editing())
            l.Edit();
    };

    // Every assignment below goes to the current line, so the new one must exist first.
    l.Append();
    ZeraAliquotas();
    // Codes, units and names are taken as the XML holds them, in every screen: narrowing them to a one-byte code page
    // and reading that back as UTF-8 would garble every accented name and leave plain ASCII as it was.
    l["ProdutoDe"] = prod.Get_cProd();
    l["ProdutoDescricao"] = prod.Get_xProd();
    // A missing or non-numeric nItem becomes 0 here, although the run reports that item by its
    // position.
    l["id_item"] = det.Get_nItem().toInt();
    l["ProdutoQtde"] = NumeroXml(prod.Get_qCom());
    l["UnidadeMedida"] = prod.Get_uCom();
    l["ProdutoUnitario"] = NumeroXml(prod.Get_vUnCom());
    l["ProdutoValor"] = NumeroXml(prod.Get_vProd());
    SePresente(l, "ValorFrete", prod.Get_vFrete());
    SePresente(l, "DescontoItem", prod.Get_vDesc());
    SePresente(l, "DespesasAcessorias", prod.Get_vOutro());
    // Net value is gross less discount plus other expenses: 100 with a discount of 10 and expenses
    // of 5 gives 95. Freight is kept in its own field and not added. The result later stands in as
    // the PIS/COFINS base when the document gives none.
    double liquido = l["ProdutoValor"].AsFloat();
    if (l["DescontoItem"].AsFloat() > 0)
        liquido -= l["DescontoItem"].AsFloat();
    if (l["DespesasAcessorias"].AsFloat() > 0)
        liquido += l["DespesasAcessorias"].AsFloat();
    l["ProdutoValorLiquido"] = liquido;
    // Every item that names its purchase order adds it to the list, the same number again too.
    const QString pedido = prod.ChildText("xPed");
    if (Perfil.pedidoDoItem && !pedido.isEmpty())
        RxMemoryOrdemCompra.AppendRecord({{"NUMERO_ORDEM_COMPRA", pedido}});
    const QString cfop = prod.Get_CFOP();
    l["CfopDe"] = cfop;

    // The supplier's product code is looked up together with the issuer's tax id, as two suppliers
    // may use the same code for different goods.
    TQuery& mapeado = Consultas.Abre(sql::Q_MaterialFornecedor,
                                     {{"CODIGO_MATERIAL_FORNECEDOR", prod.Get_cProd()}, {"CGC", CNPJEmitente}});
    if (!mapeado.IsEmpty()) {
        // A member shared with AplicaRegras, which passes it to the rule look-ups; it has to match
        // the current item before they run.
        IdClassificacaoFiscal = int(mapeado["ID_CLASSIFICACAO_FISCAL"].AsInteger());
        l["ProdutoPara"] = mapeado["CODIGO_MATERIAL"].AsString();
        edita();
    } else {
        // Without the reset, an unmapped item would be taxed by the classification of the item
        // before it.
        IdClassificacaoFiscal = 0;
        for (const char* campo : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
            l[campo] = Variant();
    }
    // Looks up a code of the document under the entry category. The queries returned are held by
    // reference and read further down, each opened from a statement of its own.
    const NamedValues porCategoria{{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}};
    const auto mapeamento = [&](const QString& statement, const QString& codigo) -> TQuery& {
        NamedValues valores = porCategoria;
        valores.push_back({"CODIGO_DE", codigo});
        return Consultas.Abre(statement, valores);
    };
    TQuery& natOperacao = mapeamento(sql::Q_NatOperacao, cfop);

    TributoXml icms = LeTributo(imposto.Child("ICMS"), GruposICMS);
    // Layout 2.00 states the exempted ICMS as the group's own value.
    const XmlNode isento = imposto.Child("ICMS") ? imposto.Child("ICMS").Child("ICMS40") : XmlNode();
    // The table reads vICMSDeson for ICMS40; for this layout the value is replaced by vICMS of the
    // same group.
    if (Perfil.layout == PerfilImportacao::Layout::NFe200 && !TextoXml(isento, "CST").isEmpty())
        icms.valor = TextoXml(isento, "vICMS");
    l["IcmsDe"] = SemMenosUm(icms.codigo);
    TQuery& stIcms = mapeamento(sql::Q_STIcmsPara, SemMenosUm(icms.codigo));
    const TributoXml ipi = LeTributo(imposto.Child("IPI"), GruposIPI);
    l["IpiDe"] = SemMenosUm(ipi.codigo);
    // The mapping is searched by a three-character code without dots, so "53" is looked up as
    // "053", while IpiDe keeps the code as the XML has it. An item without an IPI code is looked
    // up as "000".
    TQuery& ipiPara = mapeamento(sql::Q_IPIPara, QString(ipi.codigo).remove('.').rightJustified(3, '0'));
    const TributoXml cofins = LeTributo(imposto.Child("COFINS"), GruposCOFINS);
    const TributoXml pis = LeTributo(imposto.Child("PIS"), GruposPIS);
    l["CofinsDe"] = SemMenosUm(pis.codigo);

    // With the rules on, the mappings opened above go unused, and the XML's PIS, COFINS, ICMS and
    // IPI rates, bases and values are not copied. Apart from the withheld ST, the taxes on the
    // line come from the rules.
    if (vImpostoEntradaAutomatico) {
        AplicaRegras(categoria, dataEntrada, textoData, &icms);
    } else {
        // A code without a mapping comes out as null, which leaves the field empty for the user to
        // fill.
        l["CfopPara"] = PrimeiroValor(natOperacao);
        l["IcmsPara"] = PrimeiroValor(stIcms);
        l["IpiPara"] = PrimeiroValor(ipiPara);
        // When the XML has no IPI code but the material is known, the situation of an earlier
        // entry replaces the mapped one. The search needs the same material, supplier and
        // operation; an unmapped operation is searched as 0.
        if (Perfil.itemRecente && ipi.codigo.isEmpty() && !mapeado.IsEmpty()) {
            TQuery& anterior = Consultas.Abre(
                sql::Q_UltimoLancamento,
                {{"CODIGO_MATERIAL", mapeado["CODIGO_MATERIAL"].Value()},
                 {"CODIGO_NATUREZA_OPERACAO", natOperacao.IsEmpty() ? Variant(0) : PrimeiroValor(natOperacao)},
                 {"CODIGO_FORNECEDOR", mapeado["CODIGO_FORNECEDOR"].Value()}});
            if (!anterior.IsEmpty())
                l["IpiPara"] = anterior["SITUACAO_TRIBUTARIA_IPI"].Value();
        }
        // The document's own figures go in first, so that the situation's default rates further
        // down can replace them.
        SePresente(l, "AliquotaCofins", cofins.aliquota);
        SePresente(l, "BaseCalculoCofins", cofins.base);
        SePresente(l, "ValorCofins", cofins.valor);
        SePresente(l, "AliquotaPis", pis.aliquota);
        SePresente(l, "BaseCalculoPIS", pis.base);
        SePresente(l, "ValorPIS", pis.valor);
        const QString pisCofinsDe = SemMenosUm(cofins.codigo);
        // One look-up also depends on the company and brings default rates; the other knows the
        // category alone and brings just the situation.
        TQuery& pisCofins = Perfil.itemRecente
                                ? Consultas.Abre(sql::Q_PISCofinsPara, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                                                        {"CODIGO_DE", pisCofinsDe},
                                                                        {"CODIGO_EMPRESA", CodigoEmpresa}})
                                : Consultas.Abre(sql::PISCofinsParaDaCategoria,
                                                 {{"CODIGO_CATEGORIA_ENTRADA", categoria}, {"CODIGO_DE", pisCofinsDe}});
        if (!pisCofins.IsEmpty() && !Perfil.itemRecente) {
            l["CofinsPara"] = pisCofins["CODIGO_ST_PIS_COFINS_PARA"].Value();
        } else if (!pisCofins.IsEmpty()) {
            // The situation's own rates replace the XML's, and its value is worked again from them.
            const auto padrao = [&](const char* coluna, const char* aliquota, const char* base, const char* valor) {
                // A default that is null, zero or negative leaves the XML's rate, base and value
                // alone.
                const double taxa = pisCofins[coluna].AsFloat();
                if (taxa <= 0)
                    return;
                // With a default of 1.65, no base from the XML and a net value of 200, the base
                // becomes 200 and the value 1.65 * 200 / 100 = 3.30. A base that the XML did state
                // is kept and only the value changes.
                l[aliquota] = taxa;
                if (l[base].AsFloat() == 0)
                    l[base] = l["ProdutoValorLiquido"].AsFloat();
                l[valor] = RoundHalfEven(taxa * l[base].AsFloat() / 100, 2);
                // SituacaoChange reads this flag to keep the PIS and COFINS rates editable, and it
                // is set before CofinsPara gets its value. It belongs to the whole import, not the
                // line: once an item sets it, nothing in this run clears it.
                permiteAlterarAliqPISCOFINS = true;
            };
            padrao("ALIQ_PIS_DEFAULT", "AliquotaPis", "BaseCalculoPIS", "ValorPIS");
            padrao("ALIQ_COFINS_DEFAULT", "AliquotaCofins", "BaseCalculoCofins", "ValorCofins");
            l["CofinsPara"] = pisCofins["CODIGO_ST_PIS_COFINS_PARA"].Value();
        } else {
            l["CofinsPara"] = Variant();
        }

        SePresente(l, "AliquotaIcms", icms.aliquota);
        SePresente(l, "AliquotaIcmsST", icms.aliquotaST);
        SePresente(l, "AliquotaIPI", ipi.aliquota);
        SePresente(l, "BaseCalculoIcms", icms.base);
        SePresente(l, "BaseCalculoIcmsST", icms.baseST);
        SePresente(l, "BaseCalculoIPI", ipi.base);
        SePresente(l, "ValorIcms", icms.valor);
        SePresente(l, "ValorIcmsST", icms.valorST);
    }
    if (!vImpostoEntradaAutomatico && !Perfil.itemRecente) {
        // On these profiles the IPI is recorded but the net value stays without it.
        SePresente(l, "ValorIPI", ipi.valor);
        MostraRegras(false);
    } else if (!vImpostoEntradaAutomatico) {
        SePresente(l, "ReducaoIcms", icms.reducao);
        SePresente(l, "VALOR_ICMS_ST_RETIDO", icms.valorST);
        SePresente(l, "ALIQUOTA_ICMS_ST_RETIDO", icms.aliquotaST);
        SePresente(l, "ALIQUOTA_RED_ICMS_ST_RETIDO", icms.reducaoST);
        SePresente(l, "BASE_CALCULO_ICMS_ST_RETIDO", icms.baseST);
        l["FORMATO_ICMS_ST_RETIDO"] = !icms.valorST.isEmpty() && icms.valorST != "0" ? Variant(1) : Variant();
        if (!ipi.valor.isEmpty()) {
            const double valorIpi = NumeroXml(ipi.valor);
            l["ValorIPI"] = valorIpi;
            // Here the IPI becomes part of the net value: 95 with an IPI of 9.50 ends as 104.50.
            // This has to come after the default PIS/COFINS rates, which take the net value
            // without IPI when they need a base.
            l["ProdutoValorLiquido"] = l["ProdutoValorLiquido"].AsFloat() + valorIpi;
            if (l["BaseCalculoPIS"].AsFloat() != 0)
                l["BaseCalculoPIS"] = l["BaseCalculoPIS"].AsFloat() + valorIpi;
        }
        MostraRegras(false);
    }
    // Post needs an open line, and an earlier step may have closed it.
    edita();
    l.Post();
}

// Builds one freight line of a CT-e, either for the whole service or for one component. A mapping
// found by category and description supplies material, codes and rates; without one the line is
// left with no material and takes its ICMS from the XML. Each branch posts the line itself.
void ImportacaoXml::GeraLinhaFreteCTe(double categoria, const Variant& dataEntrada, const QString& textoData,
                                      const QString& descricao, double prestacao, int item)
{
    TDataSet& l = RxMemoryData;
    const auto infCte = InfCte();
    const QString cfop = infCte.Get_ide().Get_CFOP();
    const XmlNode icmsNo = infCte.DOMNode().Child("imp");
    const TributoXml icms = LeTributo(icmsNo ? icmsNo.Child("ICMS") : XmlNode(), GruposICMSCTe);
    const auto mapeamento = [&](const QString& statement, const QString& codigo) -> TQuery& {
        return Consultas.Abre(statement, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_DE", codigo}});
    };

    l.Append();
    ZeraAliquotas();
    l["ProdutoDe"] = QString();
    l["id_item"] = item;
    l["ProdutoDescricao"] = descricao;
    l["ProdutoUnitario"] = prestacao;
    l["ProdutoValor"] = prestacao;
    l["ProdutoValorLiquido"] = prestacao;
    // The description is the key, so a component is recognised by the name the carrier gave it, or
    // by "FRETE" when the service is a single line.
    TQuery& parametro =
        Consultas.Abre(Perfil.layout == PerfilImportacao::Layout::NFe200 ? sql::ParametroImportSemMaterial
                                                                         : sql::Q_BuscaParametroImport,
                       {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"DESCRICAO", descricao}});
    // The older screens take the mapping's codes and rates whatever the rules say; a rule then overrides them.
    const auto codigosDoParametro = [&] {
        l["IcmsPara"] = parametro["CST_ICMS"].Value();
        l["IpiPara"] = parametro["CST_IPI"].Value();
        l["CofinsPara"] = parametro["CST_PIS_COFINS"].Value();
        l["AliquotaIPI"] = parametro["ALIQUOTA_IPI"].Value();
        l["AliquotaPis"] = parametro["ALIQUOTA_PIS"].Value();
        l["AliquotaCofins"] = parametro["ALIQUOTA_COFINS"].Value();
        l["AliquotaIcms"] = parametro["ALIQUOTA_ICMS"].Value();
    };
    if (!parametro.IsEmpty()) {
        // Set before AplicaRegras runs, since the rule look-ups use it.
        IdClassificacaoFiscal = int(parametro["ID_CLASSIFICACAO_FISCAL"].AsInteger());
        // A freight line always counts as one unit, which keeps unit price and total equal.
        l["ProdutoQtde"] = 1;
        l["UnidadeMedida"] = parametro["UNIDADE_MEDIDA"].Value();
        l["ProdutoPara"] = parametro["CODIGO_MATERIAL"].AsString();
        if (!l.Editing())
            l.Edit();
        l["DescricaoProdutoPara"] = parametro["MATERIAL_DESCRICAO_DE"].Value();
        l["CfopDe"] = cfop;
        TQuery& natOperacao = mapeamento(sql::Q_NatOperacao, cfop);
        l["IcmsDe"] = SemMenosUm(icms.codigo);
        // Written ahead of the rules, so that a tax whose rule step fails on a screen that
        // continues still holds the mapping's code and rate.
        if (Perfil.linhaPorComponente)
            codigosDoParametro();
        TQuery& stIcms = mapeamento(sql::Q_STIcmsPara, SemMenosUm(icms.codigo));
        if (vImpostoEntradaAutomatico) {
            // The null stands for "no NF-e ICMS": no withheld ST is taken, and the reduction is
            // left to the profile.
            AplicaRegras(categoria, dataEntrada, textoData, nullptr);
        } else {
            // The order matters for IcmsPara: the parameter's CST goes in first, and the
            // category's mapping for the document's code replaces it only if there is one.
            codigosDoParametro();
            l["CfopPara"] = PrimeiroValor(natOperacao);
            if (!stIcms.IsEmpty())
                l["IcmsPara"] = PrimeiroValor(stIcms);
            MostraRegras(false);
        }
        // Posted here, so that Esc in the grid cannot take back what the mapping gave the line.
        l.Post();
        return;
    }

    l["ProdutoQtde"] = 1;
    // Clears what an earlier line left, so the rules are searched with classification 0.
    IdClassificacaoFiscal = 0;
    for (const char* campo : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"})
        l[campo] = Variant();
    l["CfopDe"] = cfop;
    TQuery& natOperacao = mapeamento(sql::Q_NatOperacao, cfop);
    l["IcmsDe"] = SemMenosUm(icms.codigo);
    TQuery& stIcms = mapeamento(sql::Q_STIcmsPara, SemMenosUm(icms.codigo));
    // No IPI group is read from a CT-e, so the line gets this fixed source code, already in the
    // three-character form in which the NF-e lines are looked up.
    l["IpiDe"] = "053";
    TQuery& ipiPara = mapeamento(sql::Q_IPIPara, "053");
    if (vImpostoEntradaAutomatico) {
        AplicaRegras(categoria, dataEntrada, textoData, nullptr);
        // The rules bring situations and rates only; the bases and values are set to 0 so that
        // they do not stay null.
        for (const char* campo : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"})
            l[campo] = 0;
    } else {
        l["CfopPara"] = PrimeiroValor(natOperacao);
        l["IcmsPara"] = PrimeiroValor(stIcms);
        // IpiPara is written only when a mapping exists, whereas CfopPara and IcmsPara are emptied
        // when theirs is missing.
        if (!ipiPara.IsEmpty())
            l["IpiPara"] = PrimeiroValor(ipiPara);
        l["CofinsDe"] = Variant();
        l["CofinsPara"] = Variant();
        for (const char* campo : {"AliquotaPis", "BaseCalculoPIS", "ValorPIS", "AliquotaCofins", "BaseCalculoCofins",
                                  "ValorCofins", "AliquotaIPI", "BaseCalculoIPI", "ValorIPI"})
            l[campo] = 0;
        // Overrides the zero from ZeraAliquotas if the CT-e states a rate; a group without
        // figures, such as ICMS60, leaves it at 0.
        SePresente(l, "AliquotaIcms", icms.aliquota);
        SePresente(l, "AliquotaIcmsST", icms.aliquotaST);
        SePresente(l, "BaseCalculoIcms", icms.base);
        SePresente(l, "BaseCalculoIcmsST", icms.baseST);
        SePresente(l, "ValorIcms", icms.valor);
        SePresente(l, "ValorIcmsST", icms.valorST);
        MostraRegras(false);
    }
    for (const char* campo : {"ValorFrete", "DescontoItem", "DespesasAcessorias"})
        l[campo] = 0;
    l["UnidadeMedida"] = Variant();
    l.Post();
}

// ---- The material of a line

void ImportacaoXml::ProdutoParaValidate(TField& campo)
{
    // The older screens take any code here, and look it up when it is stored.
    if (campo.AsString().isEmpty() || !Recente())
        return;
    // Sets just the direct-use mark and shows or hides the distribution to match. The line must be
    // open for that, hence the Edit.
    TDataSet& l = RxMemoryData;
    if (!l.Editing())
        l.Edit();
    const double codigo = StrToFloat(campo.AsString());
    TQuery& material = Consultas.Abre(sql::AplicacaoDireta, {{"CODIGO_MATERIAL", codigo}});
    // An unknown code counts as not applied directly and is not refused here; rxmDataProdutoChange
    // is what rejects a material that cannot be found.
    l["AplicacaoDireta"] = material.IsEmpty() ? 0 : material["APLICACAO_DIRETA"].AsInteger();
    MostraDistribuicao(l["AplicacaoDireta"].AsInteger() == 1);
}

// On the newest screen the refresh of every line upper-cases the document's unit as the choice of one product does,
// where the refresh was to compare it as the line holds it: a unit the supplier wrote in lower case ("kg") is the one
// the material is bought in, and comparing it as written would fall back to the stock unit and convert the quantity
// from the wrong one.
TQuery& ImportacaoXml::MaterialDaLinha(const QString& codigo, const Variant& boletim)
{
    // The unit is read from the current line, so the caller must stand on the line it asks about.
    const QString unidade = RxMemoryData["UnidadeMedida"].AsString();
    return Consultas.Abre(sql::Q_MaterialLinha, {{"CODIGO_MATERIAL", codigo},
                                                 {"UNIDADE", Perfil.unidadeMaiuscula ? unidade.toUpper() : unidade},
                                                 {"ID_BOLETIM_OCORRENCIA_DEV", boletim}});
}

// Decides the warehouse and the direct-use mark of a material. With no purchase order listed they
// come from the material's own record in the company, otherwise from the order, by one statement
// for direct orders and another for the rest. todasAsLinhas is true only in the refresh on the
// newest screen and makes the order's company count.
ImportacaoXml::Recebimento ImportacaoXml::RecebimentoDoMaterial(const QString& codigo, bool todasAsLinhas)
{
    QStringList ordens = OrdensListadas();
    // Blank entries are dropped first, so a list holding only blanks is treated as having no order
    // at all.
    ordens.removeIf([](const QString& ordem) { return ordem.trimmed().isEmpty(); });
    if (ordens.isEmpty()) {
        TQuery& proprio =
            Consultas.Abre(sql::AlmoxarifadoMaterial, {{"CODIGO_MATERIAL", codigo}, {"CODIGO_EMPRESA", CodigoEmpresa}});
        // A material without a record in this company gets the default Recebimento.
        if (proprio.IsEmpty())
            return {};
        return {.almoxarifado = proprio["CODIGO_ALMOXARIFADO"].AsFloat(),
                .aplicacaoDireta = int(proprio["APLICACAO_DIRETA"].AsInteger())};
    }
    const bool direta = OrdemCompraDireta();
    const ClausulaIn listadas{97, std::vector<Variant>(ordens.begin(), ordens.end())};
    TQuery& q = direta ? Consultas.Abre(sql::AlmoxarifadoOrdemDireta, {{"CODIGO_MATERIAL", codigo},
                                                                       {"CODIGO_EMPRESA", CodigoEmpresa},
                                                                       {"EMPRESA_DA_ORDEM", todasAsLinhas ? 1 : 0}})
                       : Consultas.Abre(sql::AlmoxarifadoOrdemSolicitacao, {{"CODIGO_MATERIAL", codigo}});
    if (q.IsEmpty())
        // Not an item of the listed orders: not applied directly; an order of another company leaves the warehouse.
        return {.almoxarifado = 0, .aplicacaoDireta = 0, .almoxarifadoDaEmpresa = !(direta && todasAsLinhas)};
    // The last flag tells AtualizaMateriais whether it may overwrite the warehouse. In a full
    // refresh, a direct order of company 2 imported into company 1 gives false; in each other case
    // it is true.
    return {.almoxarifado = q["CODIGO_ALMOXARIFADO"].AsFloat(),
            .aplicacaoDireta = int(q["APLICACAO_DIRETA"].AsInteger()),
            .almoxarifadoDaEmpresa = !(direta && todasAsLinhas) || q["CODIGO_EMPRESA"].AsFloat() == CodigoEmpresa};
}

// Completes the current line after a product is chosen: name, units, warehouse, direct-use mark
// and conversion factor. AtualizaMateriais does much the same for each line, so a change here
// usually has to be made there too.
void ImportacaoXml::rxmDataProdutoChange()
{
    TDataSet& l = RxMemoryData;
    const QString codigo = l["ProdutoPara"].AsString();
    if (codigo.isEmpty())
        return;
    TQuery& material = MaterialDaLinha(codigo, Variant());
    if (material.IsEmpty()) {
        // Product and description are emptied before the message, so the line does not keep a
        // rejected code even when the exception ends the method.
        l["ProdutoPara"] = Variant();
        l["DescricaoProdutoPara"] = Variant();
        // The older screens tell it and go on.
        const QString texto = "Material não existe ou está bloqueado!";
        if (Recente())
            Raise(texto);
        MessageDlg(Numerado(texto), Msg::Information, Answers::Ok, "Material");
        return;
    }
    const bool antiga = Perfil.layout == PerfilImportacao::Layout::NFe200;
    if (!l.Editing())
        l.Edit();
    l["DescricaoProdutoPara"] = material["NOME"].Value();
    l["UnidadeEstoque"] = material["UNIDADE_MEDIDA_PRINCIPAL"].Value();
    // The oldest screen buys in the material's own unit, whatever the document's.
    l["UnidadeMaterial"] = material[antiga ? "UNIDADE_MEDIDA_PRINCIPAL" : "CODIGO_UNIDADE_MEDIDA"].Value();
    // A first factor, from the material's purchase unit. The call at the end tries the document's
    // unit and replaces it if a conversion is registered; if not, this one remains.
    if (!antiga && !l["UnidadeMaterial"].AsString().isEmpty())
        AtualizaFatorConversao(codigo, l["UnidadeMaterial"].AsString());
    const Recebimento recebimento = RecebimentoDoMaterial(codigo, false);
    // AtualizaFatorConversao may have posted the line, so it has to be opened again before the
    // next writes.
    if (!l.Editing())
        l.Edit();
    l["CodigoAlmoxarifado"] = recebimento.almoxarifado;
    l["AplicacaoDireta"] = recebimento.aplicacaoDireta;
    // Posted before the last factor look-up, which then opens the line again and posts it by
    // itself.
    l.Post();
    AtualizaFatorConversao(codigo, l["UnidadeMedida"].AsString());
}

// Refreshes material data on every line that has a product. It does nothing at all when the table
// is empty or the current line has no product.
void ImportacaoXml::AtualizaMateriais()
{
    TDataSet& l = RxMemoryData;
    if (l.IsEmpty() || l["ProdutoPara"].AsString().isEmpty())
        return;
    // Remembered so that the user ends on the line where the refresh began.
    const TBookmark atual = l.Bookmark();
    // Posting a line may move it in the table's order, so each line is gone back to by its bookmark.
    std::vector<TBookmark> linhas;
    for (TDataSet& linha : l)
        if (!linha["ProdutoPara"].AsString().isEmpty())
            linhas.push_back(linha.Bookmark());
    // Fetched once for the whole refresh, and passed to each material look-up; the older screens
    // search with null.
    const Variant boletim = Recente() ? BoletimDaDevolucao() : Variant();
    for (const TBookmark linha : linhas) {
        if (!l.GotoBookmark(linha))
            continue;
        const QString codigo = l["ProdutoPara"].AsString();
        TQuery& material = MaterialDaLinha(codigo, boletim);
        if (material.IsEmpty()) {
            // With no screen to show a message, the first missing material ends the refresh with
            // an error. Otherwise the user is told, the line loses its product, and the next line
            // is handled.
            if (Recente() && Estado.ImportacaoSemTela)
                Raise("Material não existe ou está bloqueado!");
            MessageDlg(Numerado("Material não existe ou está bloqueado!"), Msg::Information, Answers::Ok, "Material");
            if (!l.Editing())
                l.Edit();
            l["ProdutoPara"] = Variant();
            l["DescricaoProdutoPara"] = Variant();
            l.Post();
            continue;
        }
        if (!l.Editing())
            l.Edit();
        l["DescricaoProdutoPara"] = material["NOME"].Value();
        l["UnidadeEstoque"] = material["UNIDADE_MEDIDA_PRINCIPAL"].Value();
        l["UnidadeMaterial"] = material["CODIGO_UNIDADE_MEDIDA"].Value();
        // Same order as for a single product: the material's unit first, the document's unit after
        // the Post, and the last conversion found wins.
        if (!l["UnidadeMaterial"].AsString().isEmpty())
            AtualizaFatorConversao(codigo, l["UnidadeMaterial"].AsString());
        // The newest screen keeps the warehouse of a line whose direct order is another company's.
        const Recebimento recebimento = RecebimentoDoMaterial(codigo, Recente());
        if (!l.Editing())
            l.Edit();
        // The warehouse is held back in the one case described above, but the direct-use mark is
        // always updated.
        if (recebimento.almoxarifadoDaEmpresa)
            l["CodigoAlmoxarifado"] = recebimento.almoxarifado;
        l["AplicacaoDireta"] = recebimento.aplicacaoDireta;
        l.Post();
        AtualizaFatorConversao(codigo, l["UnidadeMedida"].AsString());
        // The posts may have moved the cursor; the direct-use mark read next must be that of this
        // line.
        l.GotoBookmark(linha);
        // Costs are spread only for materials applied directly, and on the older screens only if a
        // purchase order is listed.
        if (l["AplicacaoDireta"].AsInteger() == 1 && (Recente() || !RxMemoryOrdemCompra.IsEmpty()))
            distribuiCustoOrdemCompra(codigo);
    }
    l.GotoBookmark(atual);
    // Read after the return to the starting line, so the panel matches what the user sees.
    MostraDistribuicao(l["AplicacaoDireta"].AsInteger() == 1);
}

void ImportacaoXml::UnidadeMaterialValidate(TField& campo)
{
    // The newest screen alone checks that the unit is registered for the line's product; the older
    // ones accept what is typed.
    if (!Recente())
        return;
    if (Consultas
            .Abre(sql::UnidadeDoMaterial,
                  {{"CODIGO_MATERIAL", RxMemoryData["ProdutoPara"].AsString()}, {"UNIDADE", campo.AsString()}})
            .IsEmpty()) {
        Refuse("Unidade de Medida não cadastrada para este material!", Msg::Information, "Atenção");
    }
}

// Writes the factor that converts the given unit of the material into the line. Callers must
// expect the line to be posted when it returns, unless it was being inserted.
void ImportacaoXml::AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE)
{
    TQuery& conversao = Consultas.Abre(sql::FatorConversao,
                                       {{"CODIGO_MATERIAL", CodigoMaterial},
                                        {"UNIDADE", Perfil.unidadeMaiuscula ? UnidadeDANFE.toUpper() : UnidadeDANFE}});
    // With no registered conversion the line keeps the factor it already had, which the two
    // successive calls for a product depend on.
    if (conversao.IsEmpty() || conversao["FATOR_CONVERSAO"].IsNull())
        return;
    const Variant fator = conversao["FATOR_CONVERSAO"].Value();
    TDataSet& l = RxMemoryData;
    // Noted before Edit is considered: a line still being inserted stays open for its caller to
    // post, while any other is posted here, even if the caller had opened it.
    const bool inserindo = l.State() == DataSetState::Insert;
    if (!l.Editing())
        l.Edit();
    l["FatorConversao"] = fator;
    if (!inserindo)
        l.Post();
}

// Works out the converted quantity from the factor, to three decimals: 10 boxes with a factor of
// 12 give 120, and 3 units at 0.3333 give 0.9999, stored as 1.000.
void ImportacaoXml::FatorConversaoChange()
{
    TDataSet& l = RxMemoryData;
    // A null factor keeps the quantities as they are; a factor of 0 is a value and makes the
    // converted quantity 0.
    if (l["FatorConversao"].IsNull())
        return;
    l["QuantidadeCompra"] = l["ProdutoQtde"].AsFloat();
    l["QuantidadeConvertida"] = RoundHalfEven(l["FatorConversao"].AsFloat() * l["ProdutoQtde"].AsFloat(), 3);
}

void ImportacaoXml::validaUnidadeMedida(const QString& unidade)
{
    // Checks that the unit exists at all, for any material. The upper-casing follows the profile
    // as in the material look-ups, so "kg" is searched as "KG" where it applies.
    if (Existe(sql::UnidadeMedida, {{"UNIDADE", Perfil.unidadeMaiuscula ? unidade.toUpper() : unidade}}))
        return;
    if (Perfil.unidadeMaiuscula)
        Raise("Unidade de Medida informada não existe! Por Favor verifique!");
    // The NF-e 3.10 screen puts the document's number in front; the NF-e 2.00 one does not.
    const QString texto = "Unidade de Medida informada não existe! Por Favor verifique!";
    Refuse(Perfil.layout == PerfilImportacao::Layout::NFe310 ? NumeroNota + " - " + texto : texto, Msg::Information,
           "Nota Entrada");
}
