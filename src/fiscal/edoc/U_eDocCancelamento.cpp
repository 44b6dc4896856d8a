#include "fiscal/edoc/U_eDocCancelamento.h"

#include "fiscal/edoc/U_eDoc.h"

TF_eDocCancelamento::TF_eDocCancelamento(TF_eDoc& console)
    : TF_eDocCancelamento(console.Q_NFeSelecionada, console.Q_ParametrosVendas, console.TabSheetRomaneio.TabVisible())
{
    this->console = &console;
}

TF_eDocCancelamento::TF_eDocCancelamento(TDataSet& selecionadas, TDataSet& vendas, bool notaFaturamento)
    : TF_Single_Form5("Cancelamento"), vNotaFaturamento(notaFaturamento), notas(selecionadas), parametrosVendas(vendas)
{
    gridDocumentos.SetDataSet(&selecionadas);
    Arrange();
    AddButtons({SpeedButton3});
    SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
    rdbDesistenciaVenda.OnClick = [this] { rdbMotivoClick(); };
    rdbNovoFaturamento.OnClick = [this] { rdbMotivoClick(); };
    edtRecepcaoFisica.OnExit = [this] { ValidarRecepcaoFisica(); };
    edtPedidoDestino.OnExit = [this] { edtPedidoDestinoExit(); };
    LigaPesquisa(edtRecepcaoFisica, btnRecepcaoFisica, [this] { return pesquisaRecepcao(); });
    LigaPesquisa(edtPedidoDestino, btnPedidoDestino, [this] { return pesquisaPedido(2); });
    btnTranferenciaExpedicao.OnClick = [this] { btnTranferenciaExpedicaoClick(); };
    gridDocumentos["ID_RECEPCAO_PRODUTO"].OnButtonClick = [this] { gridRecepcaoButtonClick(); };
    gridDocumentos["ID_RECEPCAO_PRODUTO"].OnChange = [this] {
        if (rdbDesistenciaVenda.Checked())
            ValidarRecepcaoFisica();
    };
    gridDocumentos["SEQUENCIAL_PEDIDO_DESTINO"].OnButtonClick = [this] { gridPedidoButtonClick(); };
    gridDocumentos["SEQUENCIAL_PEDIDO_DESTINO"].OnValidate = [this](QString&) {
        destinoAnterior = notas["SEQUENCIAL_PEDIDO_DESTINO"];
    };
    gridDocumentos["BOTAO_TRANFERENCIA_PEDIDO"].OnButtonClick = [this] { gridTransferenciaButtonClick(); };
    gridDocumentos.OnKeyDown = [this](KeyEvent& key) { gridKeyDown(key); };
}

void TF_eDocCancelamento::FormShow()
{
    TF_Single_Form5::FormShow();
    oldPedido = 0;
    newPedido = 0;
    edtRecepcaoFisica.Clear();
    edtPedidoDestino.Clear();
    ckbRealizaTransferencia.SetChecked(false);
    verificarItensLeitor();
    prepararDocumentosComLeitor();
    configurarPaineisCancelamento();
    atualizarCamposMotivo();
    if (notas.Active()) {
        notas.SetFilter("QTD_ITENS_LEITOR >= 1");
        notas.SetFiltered(true);
        notas.First();
    }
    atualizarControlesTransferencia();
    MemoJustificativaCancelamento.SetFocus();
}

void TF_eDocCancelamento::verificarItensLeitor()
{
    vExistePedidoItensLeitor = false;
    if (!notas.Active())
        return;
    for (TDataSet& nota : notas) {
        vExistePedidoItensLeitor = nota["QTD_ITENS_LEITOR"].AsInteger() > 0;
        if (vExistePedidoItensLeitor)
            break;
    }
}

void TF_eDocCancelamento::prepararDocumentosComLeitor()
{
    vQtdNfeSelecComLeitor = 0;
    if (!notas.Active())
        return;
    for (TDataSet& nota : notas) {
        nota.Edit();
        nota["ID_RECEPCAO_PRODUTO"] = Variant();
        nota["SEQUENCIAL_PEDIDO_DESTINO"] = Variant();
        nota.Post();
        if (nota["QTD_ITENS_LEITOR"].AsInteger() > 0)
            ++vQtdNfeSelecComLeitor;
    }
}

void TF_eDocCancelamento::configurarPaineisCancelamento()
{
    vExigeRecepcaoFisicaDesistencia = false;
    vRecepcaoAutomatica = false;
    vVariosDocumentosComLeitor = false;
    const bool abaRomaneio = vNotaFaturamento;
    vNotaFaturamento = false;
    for (TControl* painel : {&pnlMotivoCancelamento, &pnlRecepcaoFisica, &pnlPedidoDestino, &pnlDocumentosItensLeitor})
        painel->SetVisible(false);
    if (!notas.Active())
        return;
    vNotaFaturamento = abaRomaneio;
    const auto parametros = CriaQuery(sql::ParametrosCancelamento, {{"CODIGO_EMPRESA", notas["CODIGO_EMPRESA"]}});
    vExigeRecepcaoFisicaDesistencia = parametros["EXIGE_RECEPCAO_CANCELAMENTO"].AsInteger() == 1;
    vRecepcaoAutomatica = parametros["REALIZA_RECEPCAO_AUTO"].AsInteger() == 1;
    if (!vNotaFaturamento)
        return;
    const bool umDocumento = vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1;
    pnlRecepcaoFisica.SetVisible(vExigeRecepcaoFisicaDesistencia && umDocumento);
    pnlRecepcaoFisica.SetEnabled(pnlRecepcaoFisica.Visible());
    edtRecepcaoFisica.SetEnabled(pnlRecepcaoFisica.Visible());
    btnRecepcaoFisica.SetEnabled(edtRecepcaoFisica.Enabled());
    pnlPedidoDestino.SetVisible(umDocumento);
    pnlMotivoCancelamento.SetVisible(vExistePedidoItensLeitor);
    pnlDocumentosItensLeitor.SetVisible(vExigeRecepcaoFisicaDesistencia && variosDocumentos());
    vVariosDocumentosComLeitor = pnlDocumentosItensLeitor.Visible();
}

void TF_eDocCancelamento::atualizarCamposMotivo()
{
    for (TControl* controle :
         std::initializer_list<TControl*>{&edtRecepcaoFisica, &btnRecepcaoFisica, &edtPedidoDestino, &btnPedidoDestino})
        controle->SetEnabled(false);
    if (!vNotaFaturamento || !vExistePedidoItensLeitor)
        return;
    const bool desistencia = rdbDesistenciaVenda.Checked();
    const bool novoFaturamento = rdbNovoFaturamento.Checked();
    if (vQtdNfeSelecComLeitor == 1) {
        if (desistencia) {
            if (!edtPedidoDestino.IsEmpty()) {
                edtPedidoDestino.Clear();
                ckbRealizaTransferencia.SetChecked(false);
            }
            pnlRecepcaoFisica.SetVisible(true);
            edtRecepcaoFisica.SetEnabled(vExigeRecepcaoFisicaDesistencia);
            btnRecepcaoFisica.SetEnabled(vExigeRecepcaoFisicaDesistencia);
        } else if (novoFaturamento) {
            edtRecepcaoFisica.Clear();
            edtPedidoDestino.SetEnabled(true);
            btnPedidoDestino.SetEnabled(true);
        }
        return;
    }
    bool visivel = false;
    if (desistencia)
        visivel = variosDocumentos() && (vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica);
    else if (novoFaturamento)
        visivel = variosDocumentos();
    gbDocumentosItensLeitor.SetVisible(visivel);
    GridColumn& recepcao = gridDocumentos["ID_RECEPCAO_PRODUTO"];
    recepcao.SetVisible(desistencia);
    recepcao.SetReadOnly(vRecepcaoAutomatica);
    recepcao.Set(Col::Button, !vRecepcaoAutomatica);
    gridDocumentos["SEQUENCIAL_PEDIDO_DESTINO"].SetVisible(novoFaturamento);
    if (!vRecepcaoAutomatica && !vExigeRecepcaoFisicaDesistencia)
        visivel = novoFaturamento && visivel;
    pnlDocumentosItensLeitor.SetVisible(visivel);
    vVariosDocumentosComLeitor = visivel;
}

void TF_eDocCancelamento::atualizarControlesTransferencia()
{
    const bool novoFaturamento = rdbNovoFaturamento.Checked();
    const bool grade = pnlDocumentosItensLeitor.Visible();
    btnTranferenciaExpedicao.SetVisible(novoFaturamento && !grade);
    pnlRealizouTransferencia.SetVisible(novoFaturamento && !grade);
    gridDocumentos["FINALIZADA_TRANFERENCIA_PEDIDO"].SetVisible(novoFaturamento && grade);
    gridDocumentos["BOTAO_TRANFERENCIA_PEDIDO"].SetVisible(novoFaturamento && grade);
}

void TF_eDocCancelamento::rdbMotivoClick()
{
    if (rdbDesistenciaVenda.Checked() && !desfazerTransferencias()) {
        // The goods are still on the destination: the sale cannot be given up.
        rdbNovoFaturamento.SetChecked(true);
        Abort();
    }
    atualizarCamposMotivo();
    atualizarControlesTransferencia();
}

void TF_eDocCancelamento::coletarDadosCancelamento()
{
    vMotivoCancelamento = rdbDesistenciaVenda.Checked() ? "D" : "N";
    vRecepcaoFisica = vMotivoCancelamento == "D" ? static_cast<int>(edtRecepcaoFisica.AsInteger()) : 0;
    vPedidoDestino = vMotivoCancelamento == "N" ? static_cast<int>(edtPedidoDestino.AsInteger()) : 0;
}

void TF_eDocCancelamento::validaJustificativa(const QString& justificativa)
{
    if (justificativa.size() < 15)
        Refuse("A justificativa deve conter mais de 15 caracteres!", MemoJustificativaCancelamento, Msg::Error);
}

void TF_eDocCancelamento::ValidarRecepcaoFisica()
{
    if (!notas.Active() || notas.IsEmpty())
        return;
    const double recepcao = !variosDocumentos() && !edtRecepcaoFisica.IsEmpty() ? edtRecepcaoFisica.Value()
                                                                                : Numero(notas["ID_RECEPCAO_PRODUTO"]);
    if (recepcao == 0)
        return;
    const int encontradas = SelectValue(sql::RecepcaoDaNota, {{"ID_RECEPCAO_PRODUTO", recepcao},
                                                              {"CODIGO_EMPRESA", notas["CODIGO_EMPRESA"]},
                                                              {"SEQUENCIAL_NOTA", notas["SEQUENCIAL_NOTA"]}})
                                .AsInteger();
    if (encontradas > 0)
        return;
    if (vVariosDocumentosComLeitor)
        Refuse("Documento Nº " + notas["NUMERO_DOCUMENTO"].AsString() +
               ", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, "
               "verifique!");
    Refuse(
        "Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!");
}

void TF_eDocCancelamento::validarTransferenciaConcluida()
{
    // Only a new invoicing moves goods; giving the sale up transfers nothing.
    if (!rdbNovoFaturamento.Checked())
        return;
    bool concluida = true;
    if (!vVariosDocumentosComLeitor) {
        concluida = !pnlRealizouTransferencia.Visible() || ckbRealizaTransferencia.Checked();
    } else {
        for (const GridRow& linha : gridDocumentos.Rows())
            concluida = concluida && linha["FINALIZADA_TRANFERENCIA_PEDIDO"].AsInteger() == 1;
    }
    if (!concluida)
        Refuse(
            "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
            "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.");
}

void TF_eDocCancelamento::SpeedButton3Click()
{
    CommitActiveControl();
    validaJustificativa(MemoJustificativaCancelamento.Text());
    if (vNotaFaturamento) {
        if (!rdbDesistenciaVenda.Checked() && !rdbNovoFaturamento.Checked())
            Refuse("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!");
        if (vVariosDocumentosComLeitor) {
            for (const GridRow& linha : gridDocumentos.Rows()) {
                const QString documento = linha["NUMERO_DOCUMENTO"].AsString();
                if (rdbDesistenciaVenda.Checked() && vExigeRecepcaoFisicaDesistencia &&
                    Numero(linha["ID_RECEPCAO_PRODUTO"]) == 0)
                    Refuse(
                        "ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                        "encerrada para Documento Nº " +
                        documento + ",\r e a mesma se encontra sem preenchimento! Por favor, verifique!");
                if (rdbNovoFaturamento.Checked() && Numero(linha["SEQUENCIAL_PEDIDO_DESTINO"]) == 0)
                    Refuse("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino "
                           "para Documento Nº " +
                           documento + ",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!");
            }
        } else if (vExistePedidoItensLeitor) {
            if (rdbDesistenciaVenda.Checked() && vExigeRecepcaoFisicaDesistencia && edtRecepcaoFisica.IsEmpty())
                Refuse("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                       "encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!",
                       edtRecepcaoFisica);
            if (rdbNovoFaturamento.Checked() && edtPedidoDestino.IsEmpty())
                Refuse("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o "
                       "mesmo se encontra sem preenchimento! Por favor, verifique!",
                       edtPedidoDestino);
        }
        validarTransferenciaConcluida();
    }
    removerFiltro();
    if (parametrosVendas.Active() && parametrosVendas["UTILIZA_NFE"].AsInteger() == 1)
        imprime = 0;
    coletarDadosCancelamento();
    Responder(imprime, true);
    vConfirma = true;
    Close();
}

void TF_eDocCancelamento::B_SairClick()
{
    coletarDadosCancelamento();
    Responder(0, false);
    removerFiltro();
    TF_Single_Form5::B_SairClick();
}

void TF_eDocCancelamento::FormCloseQuery(bool& canClose)
{
    TF_Single_Form5::FormCloseQuery(canClose);
    if (!desfazerTransferencias())
        canClose = false;
    // However it closes, the console goes on with every selected note.
    if (canClose)
        removerFiltro();
}

double TF_eDocCancelamento::Numero(const Variant& valor)
{
    return valor.IsNull() ? 0 : valor.AsFloat();
}

void TF_eDocCancelamento::removerFiltro()
{
    if (notas.Active())
        notas.SetFiltered(false);
}

void TF_eDocCancelamento::Responder(int reimprime, bool confirmado)
{
    if (console)
        console->dadosCancelamento(MemoJustificativaCancelamento.Text(), vMotivoCancelamento, reimprime,
                                   vRecepcaoFisica, vPedidoDestino, confirmado);
}

TF_eDocNFeCancelamento::TF_eDocNFeCancelamento(Retorno informacoes, bool abaRomaneioVisivel, TDataSet& parametrosVendas,
                                               TDataSet& notasSelecionadas)
    : TF_eDocCancelamento(notasSelecionadas, parametrosVendas, abaRomaneioVisivel), informacoes(std::move(informacoes))
{}

void TF_eDocNFeCancelamento::Responder(int reimprime, bool confirmado)
{
    vReimprime = reimprime;
    vCancelar = confirmado;
    if (informacoes)
        informacoes(*this);
}
