// The item's material and warehouse: the look-ups, the supplier's own code, and the exit of the material that fills
// the item's description, units, fiscal classification, default warehouse, cost discount and lot use.
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "purchasing/notas/itens/CustoMedio.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Item_Novo_sql;

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaMaterial()
{
    DBEdit1.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit};
    DBEdit1.SetLookupButton(b_fornecedor);
    b_fornecedor.OnClick = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick};
    DBEdit11.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit};
    DBEdit11.SetLookupButton(b_almoxarifado);
    b_almoxarifado.OnClick = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick};
    Edit1.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit};
    edtNotaRemessa.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit};
    edtNotaRemessa.SetLookupButton(btnNotaRemessa);
    btnNotaRemessa.OnClick = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick};
    cbTipoAplicacao.OnClick = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick};
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick()
{
    DBEdit1.SetFocus();
    const bool doFornecedor =
        LeConfiguracao("utiliza_material_fornecedor").AsInteger() == 1 && !Nota["CODIGO_FORNECEDOR"].IsNull();
    const QString consulta = HabilitaTrechoSQL(doFornecedor ? sql::MateriaisFornecedor : sql::Materiais, {"BO"},
                                               Detalhe.Sessao.solicita_boletim_ocorrencia == 1);
    // A blocked material may be chosen, but stands out.
    const auto CorGridPesquisa = [](GridCell& cell) {
        if (cell["Situação"] == "Bloqueado")
            cell.color = Color::Red;
    };
    const Variant escolhido = Pesquisar(
        {.Sql = consulta,
         .Values = doFornecedor ? NamedValues{{"CODIGO_FORNECEDOR", Nota["CODIGO_FORNECEDOR"]}} : NamedValues{},
         .ResultField = 2,
         .PintaCelula = CorGridPesquisa});
    if (escolhido.IsNull() || MainTable["CODIGO_MATERIAL"].ReadOnly)
        return;
    MainTable["CODIGO_MATERIAL"] = escolhido;
    DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit()
{
    TQuery& item = MainTable;
    const Variant material = item["CODIGO_MATERIAL"].Value();
    // What the material brings is looked up for a changed row only; its taxes and the steps after them follow every
    // exit of a row being edited.
    if (!material.IsNull() && RegistroAlterado(item))
        DadosDoMaterial(material);
    if (!item.Editing())
        return;

    // 11: under automatic entry taxes the rules fill the taxes; a missing one stops here
    if (!material.IsNull()) {
        verificaImpostoEntradaAutomatico();
        if (Sessao.vImpostoEntradaAutomatico && !aplicaRegrasImposto())
            return;
    }
    // 12-13: a new item that is distributed goes on to its distribution
    verificaAplicacaoDireta();
    AjustaForm();
    if (item.State() == DataSetState::Insert && Distribuicao.TabSheet2.TabVisible()) {
        PageControl4.SetActivePage(Distribuicao.TabSheet2);
        Patrimonio.Q_SeriePlaca.Close();
    }
    Sessao.ValorUnitarioAntigo = item["VALOR_UNITARIO"].AsFloat();
    atualizaDiferencialAliquota();
    marcaCreditoDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DadosDoMaterial(const Variant& material)
{
    TQuery& item = MainTable;
    TQuery& nota = Nota;
    const bool inserindo = item.State() == DataSetState::Insert;

    // 2
    if (!Existe(sql::ExisteMaterial, {{"P_CODIGO_MATERIAL", material}})) {
        MessageDlg("Código Informado não é um material cadastrado!", Msg::Error);
        if (DBEdit1.CanFocus())
            DBEdit1.SetFocus();
        Abort();
    }
    const auto m = CriaQuery(
        sql::DadosMaterial, {{"P_CODIGO_MATERIAL", material}, {"V_SEQ_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    if (item_entrada::situacaoMaterial(material.AsString()) == "B")
        MessageDlg("Código informado pertence a um material Bloqueado, verifique!", Msg::Information);

    // 4: what the item takes from its material
    const bool boletim = !Detalhe.Q_BO.IsEmpty() && Detalhe.Q_BO["ID_BOLETIM_OCORRENCIA_DEV"].AsFloat() > 0;
    if (boletim && !m["DESC_EXPORTACAO"].AsString().isEmpty())
        item["NOME_MATERIAL"] = m["DESC_EXPORTACAO"].Value();
    else if (boletim && !m["DESCRICAO_FATURAMENTO"].AsString().isEmpty())
        item["NOME_MATERIAL"] = m["DESCRICAO_FATURAMENTO"].Value();
    else
        item["NOME_MATERIAL"] = m["NOME"].Value();
    item["UNIDADE_ENTRADA"] = m["CODIGO_UNIDADE_MEDIDA"].Value();
    item["DESC_UNIDADE_ENTRADA"] = BuscaCampo("TALVO_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA",
                                              m["CODIGO_UNIDADE_MEDIDA"].Value());
    for (const char* campo : {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM", "POSSUI_COMPOSICAO",
                              "ID_CLASSIFICACAO_FISCAL", "CODIGO_PRODUTO_ANP"})
        item[campo] = m[campo].Value();
    item["PERCENTUAL_INDICE_MISTURA"] = m["INDICE_MISTURA"].Value();
    item["QUANTIDADE_CAIXA"].DisplayFormat = m["POSSUI_COMPOSICAO"].AsInteger() != 0 ? ",0.00" : ",0";

    // 5: a company of country 5860 takes the material's IVA, which is then not typed
    if (Detalhe.Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() == 5860)
        AplicaParametrosIva(material, m["NOME"].AsString());

    // 6: the purchase unit, when none was chosen
    try {
        if (item["CODIGO_UNIDADE_MEDIDA"].AsString().isEmpty())
            item["CODIGO_UNIDADE_MEDIDA"] =
                SelectValue(sql::UnidadeCompra, {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]},
                                                 {"CODIGO_MATERIAL", material}});
    } catch (const std::exception&) {
        // The purchase unit is a proposal: without it the user picks the unit, and the item's checks still run.
    }
    Q_Unidade.Reopen({{"material", material}});

    // 7: a new item goes to the material's warehouse in the note's company, else to the smallest where it is kept
    if (inserindo && material.AsFloat() != 0) {
        const auto proprio = CriaQuery(sql::AlmoxarifadoMaterial,
                                       {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
        Variant almoxarifado = proprio.IsEmpty() ? Variant() : proprio["CODIGO_ALMOXARIFADO"].Value();
        if (almoxarifado.IsNull() || almoxarifado.AsFloat() == -1) {
            almoxarifado = SelectValue(sql::MenorAlmoxarifado,
                                       {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
            if (almoxarifado.IsNull())
                Refuse("Este material não possui almoxarifado !", DBEdit1, Msg::Error);
        }
        item["CODIGO_ALMOXARIFADO"] = almoxarifado;
        DBEdit11Exit();
    }

    // 8: a fuel shows its monophasic tab. Its ad rem rate and blend are read where they are used, when the monophasic
    // values are set up, so that they follow the note's date as it stands then.
    configuraTributacaoMonofasica(ProdutoTributacaoMonofasica("P", sequencialProdutoMaterial(material)) == 1);

    // 9: the company's cost discount, for a new item
    if (inserindo) {
        const auto d =
            CriaQuery(sql::DescontoCusto, {{"codigo_material", material}, {"codigo_empresa", nota["CODIGO_EMPRESA"]}});
        if (!d.IsEmpty() && d["DESCONTO_AUTOMATICO_CUSTO"].AsInteger() == 1)
            item["PERCENTUAL_DESCONTO"] =
                d["SUBSTITUICAO_PIS_COFINS"].AsInteger() != 0 ? Variant(0) : d["PERCENTUAL_DESCONTO_CUSTO"].Value();
    }

    // 10: lots, and a service is applied directly
    if (item.Editing() && nota["TRANSFERENCIA"].AsInteger() == 0) {
        item["UTILIZA_LOTE_VALIDADE"] = m["UTILIZA_LOTE_VALIDADE"].Value();
        TSLoteValidade.SetVisible(m["UTILIZA_LOTE_VALIDADE"].AsString() == "S");
        if (m["TIPO_MATERIAL"].AsString() == "S")
            item["APLICACAO_DIRETA"] = 1;
        cbTipoAplicacao.SetEnabled(item["APLICACAO_DIRETA"].AsInteger() != 1);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaParametrosIva(const Variant& material, const QString& nome)
{
    TQuery& item = MainTable;
    const auto iva = CriaQuery(sql::ParametrosIva, {{"CODIGO_MATERIAL", material}});
    if (iva.IsEmpty()) {
        MessageDlg("ATENÇÃO! \rO Produto informado " + material.AsString() + " - " + nome +
                       "\r não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!",
                   Msg::Error);
        if (DBEdit1.CanFocus())
            DBEdit1.SetFocus();
        return;
    }
    item["CODIGO_NATUREZA_OPERACAO"] = iva["IVA_CODIGO_CFOP"].Value();
    item["CODIGO_SITUACAO_TRIBUTARIA"] = iva["IVA_RUBRO"].Value();
    item["IVA_INCISO"] = iva["IVA_INCISO"].Value();
    item["IVA_CAIXA"] = iva["IVA_CAIXA"].Value();
    item["ICMS"] = iva["IVA_ALIQUOTA"].Value();
    DBEdit18.OnExit();
    DBEditRubroExit();
    for (TControl* c :
         std::initializer_list<TControl*>{&DBEdit18, &b_cfop, &DBEditRubro, &B_Rubro, &DBEditInciso, &DBEditCasilla,
                                          &DBEditBaseIVA, &DBEditAliquotaIVA, &DBEditImpostoIVA})
        c->SetEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit()
{
    const QString codigo = Edit1.Text().trimmed();
    if (codigo.isEmpty())
        return;
    TQuery& item = MainTable;
    const auto m = CriaQuery(sql::MaterialFornecedor, {{"CODIGO_FORNECEDOR", Nota["CODIGO_FORNECEDOR"]},
                                                       {"CODIGO_MATERIAL_FORNECEDOR", codigo}});
    if (m.IsEmpty()) {
        MessageDlg("Código Material Fornecedor não Cadastrado !", Msg::Error);
        if (DBEdit1.CanFocus())
            DBEdit1.SetFocus();
    } else {
        if (!item["CODIGO_MATERIAL"].ReadOnly) {
            item["NOME_MATERIAL"] = m["NOME"].Value();
            item["CODIGO_MATERIAL"] = m["CODIGO_MATERIAL"].Value();
        }
        item["CODIGO_MATERIAL_FORNECEDOR"] = codigo;
        if (DBEdit19.CanFocus())
            DBEdit19.SetFocus();
        else if (DBEdit13.CanFocus())
            DBEdit13.SetFocus();
    }

    // The supplier's code gives the material alone: its units and, for a new item, its own warehouse. The rest of
    // what the material brings comes with the material field's own exit.
    const Variant material = item["CODIGO_MATERIAL"].Value();
    try {
        const Variant unidade = BuscaCampo("TALVO_MAT.MATERIAL", "CODIGO_UNIDADE_MEDIDA", "CODIGO_MATERIAL", material);
        item["UNIDADE_ENTRADA"] = unidade;
        item["DESC_UNIDADE_ENTRADA"] =
            BuscaCampo("TALVO_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", unidade);
        item["CODIGO_MATERIAL_FORNECEDOR"] = codigo;
        if (item["CODIGO_UNIDADE_MEDIDA"].AsString().isEmpty())
            item["CODIGO_UNIDADE_MEDIDA"] =
                SelectValue(sql::UnidadeCompra, {{"SEQUENCIAL_NOTA_ENTRADA", Nota["SEQUENCIAL_NOTA_ENTRADA"]},
                                                 {"CODIGO_MATERIAL", material}});
        Q_Unidade.Reopen({{"material", material}});
    } catch (const std::exception&) {
        // The units are a convenience: without them the user picks the unit, and the item's checks still run.
    }
    if (item.State() != DataSetState::Insert || material.AsFloat() == 0)
        return;
    const auto proprio = CriaQuery(sql::AlmoxarifadoProprio, {{"CODIGO_MATERIAL", material}});
    if (proprio.IsEmpty())
        Refuse("Este material não possui almoxarifado !", Msg::Error);
    item["CODIGO_ALMOXARIFADO"] = proprio["CODIGO_ALMOXARIFADO"].Value();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick()
{
    DBEdit11.SetFocus();
    const Variant escolhido = Pesquisar(
        {.Sql = sql::Almoxarifados,
         .Values = {{"codigo_empresa", Nota["CODIGO_EMPRESA"]}, {"codigo_material", MainTable["CODIGO_MATERIAL"]}},
         .ResultField = 2,
         .Style = pgSingle});
    if (escolhido.IsNull())
        return;
    MainTable["CODIGO_ALMOXARIFADO"] = escolhido;
    DBEdit11Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit()
{
    if (!DBEdit11.Enabled() || DBEdit11.ReadOnly())
        return;
    TQuery& item = MainTable;
    const Variant empresa =
        item.State() == DataSetState::Insert ? Nota["CODIGO_EMPRESA"].Value() : item["CODIGO_EMPRESA"].Value();
    QString nome;
    if (item["CODIGO_ALMOXARIFADO"].AsFloat() > 0) {
        nome = Detalhe.ValidaAlmoxarifado(item["CODIGO_MATERIAL"].AsFloat(), empresa.AsFloat(),
                                          item["CODIGO_ALMOXARIFADO"].AsFloat());
        if (nome.isEmpty())
            Abort();
    }
    item["NOME_ALMOXARIFADO"] = nome;
}

// ---- The storage remittance that the item returns

void TF_Nota_Entrada_Detalhe_Item_Novo::posicionaPaineisCodigo()
{
    const bool remessa = Detalhe.Sessao.vRealizaApontamentoRetornoNotaRemessa == 1;
    pnlNotaRemessa.SetVisible(remessa);
    lbNotaRemessa.SetVisible(remessa);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick()
{
    if (!btnNotaRemessa.Enabled())
        return;
    edtNotaRemessa.SetFocus();
    const Variant escolhida = Pesquisar({.Sql = sql::NotasRemessa,
                                         .Values = {{"CODIGO_FORNECEDOR", Nota["CODIGO_FORNECEDOR"]},
                                                    {"CODIGO_MATERIAL", MainTable["CODIGO_MATERIAL"]}},
                                         .ResultField = 1});
    if (escolhida.IsNull())
        return;
    MainTable["NOTA_REMESSA"] = escolhida;
    edtNotaRemessaExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit()
{
    TQuery& item = MainTable;
    if (!item.Editing())
        return;
    if (edtNotaRemessa.Text().trimmed().isEmpty()) {
        item["SEQUENCIAL_NOTA_SAIDA"].Clear();
        return;
    }
    const auto remessa = CriaQuery(HabilitaTrechoSQL(sql::NotasRemessa, {"CHAVE"}, true),
                                   {{"CODIGO_FORNECEDOR", Nota["CODIGO_FORNECEDOR"]},
                                    {"CODIGO_MATERIAL", item["CODIGO_MATERIAL"]},
                                    {"NOTA_SAIDA", item["NOTA_REMESSA"]}});
    if (remessa.IsEmpty()) {
        item["SEQUENCIAL_NOTA_SAIDA"].Clear();
        Refuse("Atenção! Nota Remessa não localizada. Por favor verifique.", Msg::Information);
    }
    item["SEQUENCIAL_NOTA_SAIDA"] = remessa["SEQUENCIAL_NOTA_SAIDA"].Value();
}
