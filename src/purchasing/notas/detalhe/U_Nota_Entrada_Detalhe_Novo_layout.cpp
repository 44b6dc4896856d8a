/*
 * Builds the screen of the incoming-invoice detail form: it describes five areas as Layout values,
 * joins them into one body with SetBody, then calls two further arranging methods. The controls
 * belong to member groups such as Cabecalho, Direito and Abas, and the layouts only name them and
 * give them a place. Where a control sits on screen therefore need not match the group that owns
 * it, as several tabs mix controls from two groups. The areas must be complete before SetBody,
 * because that is the one call that receives them.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "platform/ui/Layout.h"

// A control that is named in none of the five layouts, nor in SetBody itself, gets no place in the
// body, so a field added to one of the groups also needs an entry here. The nesting matters as
// much as the order: a control inside a Panel, Group or Page belongs to that container and shares
// its space.
void TF_Nota_Entrada_Detalhe_Novo::Arrange()
{
    SetSize(160, 44);
    // These two buttons belong to the form itself and appear in none of the layouts below. The
    // form's other two, b_baixar and b_reabrir, are placed inside the divergence tab instead, next
    // to the data they act on.
    AddButtons({b_conferir_nota, btnProtocolo});
    // The menu is given the addresses of the items, so they have to be objects that live on after
    // this method returns. Members of the form do; a local item would not.
    PopupMenu1.Add({&FecharNota1, &BaixarDivergncias1, &ReabrirDivergncias1, &Protocolo1});

    // The aliases must be references: without the ampersand each would be a separate copy of the
    // group, and the layouts would name the copy's controls rather than the form's own. Groups
    // without an alias, such as Ordens or Impostos, are named in full.
    auto& c = Cabecalho;
    auto& d = Direito;
    auto& t = Transporte;
    auto& a = Abas;
    auto& o = Totais;
    auto& f = Conferencia;

    // Captions come in two kinds. A plain text such as "Moeda" has no member behind it, so other
    // code cannot reach it through these groups; a label member such as Label1 or lbUFDestino can
    // still be changed at run time. The issuer row uses Label1 for that reason, since its meaning
    // follows the category. The access-key and rural-property fields have a Panel of their own
    // inside their row, which lets each set be handled as one unit.
    const Layout esquerdo = Panel{
        c.pnTopoEsquerdo,
        Form{
            {"Empresa", Row{c.DBEdit5, c.b_empresa, c.DBText2}},
            // The category comes first: it decides whether the issuer is a supplier or a customer.
            {"Categoria", Row{c.DBEdit28, c.b_categoria, c.txtCategoria}},
            {c.Label1, Row{c.DBEdit1, c.DBEdtCNPJPessoa, c.b_fornecedor, c.DBText1}},
            {"Chave de Acesso",
             Row{c.DBEdit_ChaveAcessoNFe, c.imgChaveValidaSefaz,
                 Panel{c.PnConsultaChaveAcesso, Row{c.SBConsultaSEFAZ, c.SBSinconizaSEFAZ, c.SBResultadoSefazOk,
                                                    c.SBResultadoSefazErro, c.LblResultadoSefaz}},
                 Stretch}},
            {"Moeda", Row{c.DBEdit31, c.b_moeda, c.txtMoeda, c.lbUFDestino, c.cbUFDestino, Stretch}},
            {"Espécie", Row{c.DBEdit2, "Série", c.DBEdit3, "Modelo", c.DBEdtModeloDocumento, c.B_ModeloDocumento,
                            c.txtModelo, Stretch}},
            {"Documento", Row{c.DBEdit4, c.DBEdit25, c.Label29, c.DBEdit30, c.lbNFOrigem, c.dbNFOrigem, c.b_NF_Origem,
                              c.lbSerieOrigem, c.dbSerieOrigem, Stretch}},
            // A rural producer's property shares the dates' row, so that the header keeps its height.
            {"Data Entrada",
             Row{c.DBDateEdit1, "Emissão", c.dbDataEmissao,
                 Panel{c.panel_propriedade, Row{"Propriedade Rural", c.DBEdit32, c.b_propriedade, c.txtPropriedade}},
                 Stretch}},
        },
    };
    // The blocks are stacked in the order written. The purchase-order grid comes from Ordens while
    // its add and remove buttons come from Direito, so a change to that block touches two groups.
    // It is also the one grid in this column wrapped in Grow and Scroll, which lets it take spare
    // room and scroll when the list is longer than the space.
    const Layout direito = Panel{
        d.pnTopoDireito,
        Panel{d.pnlRecepcao, Row{"Recepção Produto", d.DBEdit16, d.SpeedButton7, Stretch}},
        Group{d.grbContratoDespesas,
              Form{{"Contrato", Row{d.edtContrato, d.btnContrato, d.txtContrato}},
                   {"Parcela", Row{d.edtParcela, d.btnParcela, d.txtValor, "Vencimento", d.edtDataVencimento}}}},
        Panel{d.PnlContaCorrente, Group{d.gbComissaoVenda, Row{d.DBContaCorrente, d.SbtContaCorrente, Stretch}}},
        Panel{d.Pnl_FechamentoComissaEntidade,
              Row{d.lbFechamentoComissaoEntidade, d.DBE_ComissaoEntidade, d.b_comissaoentidade, Stretch}},
        Group{d.gbCartaFrete,
              Form{{"CT-e", Row{d.txtNumeroCTe, d.txtChaveCTe, "Valor", d.txtValorCTe, Stretch}},
                   {"Carta Frete", Row{d.txtNumeroCartaFrete, "Valor", d.txtValorCartaFrete, Stretch}}}},
        Group{d.GroupBox6, Row{d.txtBoletim, Stretch, d.SpeedButton8, d.SpeedButton9}, d.grdBO,
              Group{d.GRB_RegraFinanceira, d.cxDB_RegraFinanceira}},
        Group{d.groupOrdemCompraAnimais, Row{d.grdOrdCompAnimais, Column{d.btnAdicionaOc, d.btnExcluiOc}}},
        Group{d.GroupBox1, Row{Grow{Scroll{Ordens.grdOrdemCompra}}, Column{d.b_add_ordem, d.b_exclui_ordem, Stretch}},
              Panel{d.panel_Solicitante, Row{"Solicitante", d.DBEdit11, d.b_solicitante, d.txtSolicitante}}},
        Group{d.gbOrdemAbastecimento,
              Row{d.grdOrdemAbastecimento, Column{d.btnAdicionaOrdemAbastecimento, d.btnExcluiOrdemAbastecimento}}},
        Group{d.gbSituacao, Row{d.txtSituacao, "Senha", d.txtSenha}},
    };
    // Three pages share one strip, so the accounting and energy fields cost no extra height beside
    // the transport ones. Only the transport page needs two rows.
    const Layout transporte = Panel{
        t.pnlPageControl2,
        Tabs{t.PageControl2,
             Page{t.tbsTransporte,
                  Panel{t.pnlTransporte,
                        Row{Panel{t.pnlModalidadeFrete, Row{t.lbModalidadeFrete, t.cbModalidadeFrete}},
                            Panel{t.pnlModalidadeTransporte, Row{t.lbModalidadeTransporte, t.edtModalidadeTransporte,
                                                                 t.b_modalidade_transporte, t.txtModalidadeTransporte}},
                            t.lbTransportadora, t.edtTransportadora, t.b_transportadora, t.txtTransportadora},
                        Row{Panel{t.pnlVolumes, Row{"Quantidade Volumes", t.edtQuantidadeVolumes, "Espécie Volumes",
                                                    t.edtEspecieVolumes}},
                            t.lbPlaca, t.edtPlaca, t.edtUfPlaca, t.lbOrigem, t.edtOrigemFrete, t.b_origem, t.txtOrigem,
                            t.lbDestino, t.edtDestinoFrete, t.b_destino, t.txtDestino, Stretch}}},
             Page{t.tbsContabil, Row{t.lbContaContabil, t.DBEdit23, t.b_empenho, t.txtEmpenho, "Objeto de Custo",
                                     t.DBEdit24, t.b_objeto_custo, t.txtObjetoCusto, Stretch}},
             Page{t.tbsEnergia, Row{"Grupo Tensão", t.edtGrupoTensao, "Tipo Ligação", t.edtTipoLigacao, Stretch}}},
    };
    // Relacionados and Anexos supply their own page content through Arranjo(), which runs while
    // this value is being built, hence before SetBody. Their inner controls are changed there, not
    // here. Two pages hold a second set of tabs: the titles (payable and receivable) and the
    // conference. In the tax page, Stretch stands in the middle of the button row, so what follows
    // it is pushed to the right-hand end.
    const Layout abas = Tabs{
        a.PageControl1,
        Page{a.TabSheetItens,
             Panel{a.pnlBotoesItens,
                   Row{a.b_add_item, a.b_modifica_item, a.b_exclui_item, a.b_MarcarTodos, a.b_DesmarcarTodos,
                       a.b_Historico_OC, "Pesquisa", a.cbCampoPesq, a.edtPesq, Stretch}},
             a.view_ItensEntrada},
        Page{a.TabSheetImpostos,
             Grow{Row{Grow{Group{a.GrIcmsIpi,
                                 Row{"Natureza Operação", a.Edit1, Impostos.SpeedButton1, a.Label32, Stretch,
                                     Impostos.b_gera_tributacao, a.b_adiciona_tributacao, a.b_exclui_tributacao},
                                 Grow{Scroll{Impostos.view_Tributacao}}},
                           2},
                      Grow{Group{a.GrOutrosImpostos,
                                 Row{Impostos.b_add_tributacao, Impostos.b_modifica_tributacao,
                                     Impostos.b_del_tributacao, Stretch},
                                 Grow{Scroll{Impostos.view_OutrosImpostos}}}}}}},
        Page{a.TabSheetFrete, Row{Frete.B_Adiciona_Nota, Frete.B_Exclui_Nota, Stretch}, Frete.view_Frete_Nota},
        // The distribution stands beside the titles, so that both show on a short screen.
        Page{a.TabSheetCusto,
             Row{Grow{Group{a.GrCusto,
                            Row{Distribuicao.b_AdicionaCusto, Distribuicao.b_ModificaCusto, Distribuicao.b_ExcluiCusto,
                                Panel{Distribuicao.pnDistribuicaoFinanceiraTopo,
                                      Row{"Tabela", Distribuicao.Edit2, Distribuicao.SpeedButton2, Distribuicao.Label39,
                                          Distribuicao.SpeedButton3}},
                                Stretch},
                            Grow{Scroll{Distribuicao.view_DistribuicaoCusto}}}},
                 Grow{Group{
                     a.GrTitulo, Row{a.b_add_vencimento, a.b_modifica_vencimento, a.b_exclui_vencimento, Stretch},
                     Grow{Tabs{Financeiro.pgcTitulos,
                               Page{Financeiro.tbsTituloPagar, Scroll{Financeiro.view_Titulo_Pagar}},
                               Page{Financeiro.tbsTituloReceber, Scroll{Financeiro.view_Titulo_Compensacao}}}}}}}},
        Page{a.TabSheetEquipamento,
             Row{Historico.b_AdicionaHistorico, Historico.b_ModificaHist, Historico.b_ExcluiHistorico, Stretch},
             Historico.view_HistoricoEquip},
        Page{a.TabInvoice, Row{Invoices.SpeedButton4, Invoices.SpeedButton6, Stretch}, Invoices.cxGrid1},
        Page{a.tsDocumentosRelacionados, Relacionados.Arranjo()},
        Page{a.tabAnexos, Anexos.Arranjo()},
        Page{a.TabSheetConferencia,
             Tabs{a.pgcConferencia,
                  Page{a.tbsDivergenciaNota,
                       Row{Grow{f.view_Conferencia}, Grow{Group{f.gbRecepcaoFisica, f.grd_RecepcaoFisica}}},
                       // The write-off or the workflow (one of the two shows) beside the buttons that act on it.
                       Row{Grow{Panel{f.Panel36, Row{"Data da Baixa", f.txtDataBaixa, "Usuário", f.txtUsuarioBaixa,
                                                     "Justificativa", f.txtJustificativaBaixa}}},
                           Grow{Panel{f.pnlWorkflow,
                                      Row{"Data", f.txtDataWorkflow, "Usuário", f.txtUsuarioWorkflow, "Situação",
                                          f.txtSituacaoWorkflow, "Justificativa", f.txtJustificativaWorkflow}}},
                           b_baixar, b_reabrir}},
                  Page{a.tbsDivergenciaCompra, f.grdDivergenciaCompra, Row{a.b_EnviarAnalise, Stretch}},
                  Page{a.tbsDivergenciaResolvida, f.view_ItensOcorrencias}}},
    };
    // In the totals form the first text of each row is its caption and the remaining texts and
    // fields follow in pairs. Both rows hold four pairs, so a total added to one row alone leaves
    // them uneven.
    const Layout totais = Row{
        Panel{o.pnlTotais,
              Form{{"Valor Produtos", o.DBEdit7, "Frete", o.DBEdit6, "IPI", o.DBEdit27, "Valor Serviço", o.DBEdit29},
                   {"Descontos", o.DBEdit8, "Despesas Acessórias", o.DBEdit9, "ICMS Substituição", o.DBEdit26,
                    "Valor Total", o.DBEdit10}}},
        Panel{o.pnlPesos,
              Form{
                  {"Peso Líquido", o.edtPesoLiquido, "Peso Bruto", o.edtPesoBruto},
              }},
        Group{o.gbObservacao, o.memoObservacoes},
        Group{o.gbInformacoesFisco, o.memoInformacoesFisco},
    };

    // Panel1 encloses both upper halves, which share its width by weight: 3 to 2, or three fifths
    // for the left and two fifths for the right. Of the four stacked parts only abas is wrapped in
    // Grow, so extra window height goes to the tabs and their grids while the header, transport
    // strip and totals keep theirs.
    SetBody(Column{
        Panel{c.Panel1, Row{Grow{esquerdo, 3}, Grow{direito, 2}}},
        transporte,
        Grow{abas},
        totais,
    });
    // Called once the body has been handed over, so the conference controls already have their
    // place in it; the same holds for ArrangeItens below.
    ArrangeConferencia();

    ArrangeItens();
}
