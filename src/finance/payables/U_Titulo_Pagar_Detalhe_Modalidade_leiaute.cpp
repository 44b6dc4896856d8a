// The layout of the modality screen for the row's paying bank and payment form, from the bank's table of forms, and
// the payee, payer and drawer that a row takes from its title.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace {

const FormaLancamento* Forma(const BancoPagina& banco, const QString& codigo)
{
    for (const FormaLancamento& forma : banco.formas)
        if (codigo == forma.codigo)
            return &forma;
    return nullptr;
}

bool Entre(const QString& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == c)
            return true;
    return false;
}

/// The payment forms for which each credit service of Itaú and Bradesco can be picked, item by item. Of the two rules
/// that the banks give item 8, the later one holds; items from 9 on are always open.
using Codigos = std::initializer_list<const char*>;
const Codigos ServicosItau[] = {
    {"01", "02", "03", "05", "10", "41"},
    {"01", "02", "03", "10", "41"},
    {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"},
    {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"},
    {"01", "02", "03", "10", "41", "60"},
    {"01", "02", "03", "05", "10", "41"},
    {"01", "02", "03", "10", "41"},
    {"01", "02", "03", "10", "41"},
    {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"},
};
const Codigos ServicosBradesco[] = {
    {"01", "02", "03", "05", "10", "41"},
    {"01", "02", "03", "10", "41"},
    {"01", "02", "03", "05", "10", "30", "31", "41", "43"},
    {"16", "17", "18", "19", "21", "22", "25", "27"},
    {"01", "02", "03", "04", "10", "41"},
    {"01", "02", "03", "05", "10", "41"},
    {"01", "02", "03", "10", "41"},
    {"01", "02", "03", "10", "41"},
    {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"},
};

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraLayoutModalidade()
{
    for (auto& pagina : paginas) {
        if (pagina->banco.banco == 237 && *pagina->banco.leiaute)
            pagina->PIX.SetTabVisible(false);
        pagina->pnlObservacao.SetVisible(false);
    }

    PaginaBanco* pagina = PaginaAtual();
    const int banco = pagina ? pagina->banco.banco : 0;
    // The value is one edit for every bank: only Bradesco PAGFOR's forms that pay in full lock it, and on its page.
    if (banco != 237 || leiaute_pagfor == "CNAB 240")
        DBEdit1.SetReadOnly(false);
    // Bradesco PAGFOR and HSBC follow their own tables, and the four banks with forms of their own their lists.
    const bool porTabela =
        pagina && !pagina->banco.formasDoBanco && banco != 399 && !(banco == 237 && leiaute_pagfor != "CNAB 240");
    if (porTabela) {
        TQuery& linha = MainTable;
        const QString codigo = linha["MODALIDADE_PAGAMENTO"].AsString();
        const bool fgts = linha["PAGAMENTO_FGTS"].AsInteger() == 1;
        const FormaLancamento* forma = Forma(pagina->banco, codigo);
        if (forma && forma->papel != Papel::Nenhum) {
            if (forma->papel == Papel::PIX) {
                for (Papel outra : {Papel::LIQ, Papel::TRIB, Papel::IPVA, Papel::CTB})
                    if (TTabSheet* sub = pagina->SubPagina(outra))
                        sub->SetTabVisible(false);
                if (banco == 237)
                    pagina->CC.SetTabVisible(false);
                pagina->PIX.SetTabVisible(true);
                pagina->Chave.SetEnabled(codigo == "45");
                pagina->TipoChave.SetEnabled(codigo == "45");
                pagina->QrCode.SetEnabled(codigo == "47");
                ServicoPixPadrao(codigo, banco == 237 ? "01" : "20");
            } else if (banco == 341 && forma->papel == Papel::TRIB) {
                // Itaú's tax forms leave the credit sub-page's tab as it was.
                pagina->Mostra(Papel::TRIB, {Papel::LIQ, Papel::TRIB, Papel::IPVA});
                pagina->PIX.SetTabVisible(false);
            } else {
                pagina->Mostra(forma->papel);
                if (TTabSheet* pix = pagina->SubPagina(Papel::PIX))
                    pix->SetTabVisible(false);
            }
            // Santander takes a bill's code on the boleto's grid too.
            if (forma->papel == Papel::LIQ || (banco == 33 && codigo == "11"))
                MontaGradeCamposBoleto();
            // Itaú's boletos name their payer and drawer; its bills and taxes do not.
            if (banco == 341 && forma->papel == Papel::LIQ)
                pagina->pnlPagador.SetVisible(Entre(codigo, {"30", "31"}));
            if (forma->papel == Papel::CTB)
                HabilitaCamposCtaTriComCodigoBarra("B");
            pagina->pnlFavorecido.SetVisible(forma->favorecido);
            pagina->pnlDadosFavorecido.SetVisible(forma->dadosFavorecido);
            pagina->MostraPaineis(forma->paineis, forma->exercicio);
            // A bill paid with its bar code is a tax page too when it is an FGTS guide.
            if (codigo == "11" && (banco == 1 || banco == 356)) {
                pagina->TRIB.SetTabVisible(fgts);
                pagina->MostraPaineis(fgts ? pFGTS : 0, nullptr);
                if (!fgts && Editando())
                    linha["FINALIDADE_DOC"] = "98";
            }
            if (codigo == "11" && banco == 33 && Editando())
                linha["FINALIDADE_DOC"] = "98";
        }
        if (banco == 745) {
            pagina->pnlFilial.SetVisible(codigo == "073");
            if (pagina->CC.TabVisible())
                SaiFilialCitiBank(*pagina);
        }
        if (banco == 341 || banco == 237) {
            const Codigos* regras = banco == 341 ? ServicosItau : ServicosBradesco;
            for (int item = 0; item < 9; ++item)
                pagina->ServicoCredito.SetItemEnabled(item, Entre(codigo, regras[item]));
            // A boleto pays suppliers or sundries; a bill with a bar code, taxes.
            pagina->ServicoBoleto.SetItemEnabled(0, Entre(codigo, {"30", "31"}) || (banco == 341 && codigo == "13"));
            pagina->ServicoBoleto.SetItemEnabled(1, Entre(codigo, {"13", "30", "31"}));
            pagina->ServicoBoleto.SetItemEnabled(2, Entre(codigo, {"19", "28"}));
        }
        if (banco == 33) {
            // Only a transfer to another bank names the account type and the clearing house.
            pagina->pnlTipoDaConta.SetVisible(codigo == "03");
            pagina->pnlCamara.SetVisible(codigo == "03");
            if (TTabSheet* sub = forma ? pagina->SubPagina(forma->papel) : nullptr) {
                const QString texto =
                    pagina->Forma.Text().isEmpty() ? linha["DESCRICAO_MODALIDADE"].AsString() : pagina->Forma.Text();
                const bool imposto = forma->papel == Papel::TRIB || forma->papel == Papel::IPVA;
                sub->SetCaption(imposto ? "Tributos e Impostos SEM código de barras - " + texto : texto);
            }
            // The forms that carry the title's observation to the bank show it.
            pagina->pnlObservacao.SetVisible(forma && Entre(codigo, {"01", "03", "05", "10", "20"}));
        }
        // A credit into the paying bank's own account names no other bank; a title with a payee of its own keeps
        // that payee's bank, as the screen fixed it when it opened.
        if (banco == 33 || banco == 356) {
            const bool favorecido = Titulo()["CODIGO_FAVORECIDO"].AsFloat() != 0;
            pagina->ContaCC.Banco.SetEnabled(codigo != "01" && (banco == 356 || !favorecido));
            pagina->ContaCC.psqBanco.SetEnabled(codigo != "01" && !favorecido);
        }
        // A GPS carries no reference, nor does Unibanco's DARF Simples.
        const auto referencia = [&](bool aberta) {
            pagina->lblReferencia.SetEnabled(aberta);
            pagina->Referencia.SetEnabled(aberta);
        };
        if ((banco == 33 || banco == 356) && Entre(codigo, {"16", "17"}))
            referencia(codigo == "16");
        if (banco == 409 && Entre(codigo, {"05", "06", "07"}))
            referencia(codigo != "05");
        if (banco == 356)
            pagina->pnlParcelaIpva.SetVisible(codigo != "27");
        if (banco == 1 || banco == 356) {
            pagina->PagamentoFgts.SetVisible(codigo == "11");
            // A boleto is paid as sundries; a bill with a bar code names its service.
            pagina->ServicoBoleto.SetEnabled(!Entre(codigo, {"30", "31"}));
        }
        if (banco == 1) {
            // An order at the counter names no payee bank, a savings credit pays no supplier, and a salary card
            // names no service.
            pagina->ContaCC.Banco.SetEnabled(codigo != "10");
            pagina->ServicoFornecedor.SetItemEnabled(0, codigo != "05");
            pagina->pnlTipoServPag.SetVisible(codigo != "04");
        }
        if (banco == 409) {
            pagina->pnlReceita.SetVisible(codigo == "05");
            pagina->psqCodReceita.SetVisible(codigo == "07");
            // A special TED goes only to another bank; salaries to services only into an account, and payment
            // orders and cheques only without one.
            pagina->Camara.SetItemEnabled(2, codigo == "01");
            for (int item = 0; item < 4; ++item)
                pagina->ServicoCredito.SetItemEnabled(item, Entre(codigo, {"01", "02"}));
            for (int item = 4; item < 6; ++item)
                pagina->ServicoCredito.SetItemEnabled(item, codigo == "04" || codigo.isEmpty());
        }
        // Cheques and payment orders pay no account.
        const bool semConta = Entre(codigo, {"02", "10"});
        if (banco == 1 || banco == 237 || banco == 341)
            for (TDBEdit* edit : {&pagina->ContaCC.Agencia, &pagina->ContaCC.DigitoAgencia, &pagina->ContaCC.Conta,
                                  &pagina->ContaCC.DigitoConta})
                edit->SetEnabled(!semConta);
        // Itaú and Bradesco grey the names of those edits too.
        if (banco == 237 || banco == 341)
            for (TLabel* rotulo : {&pagina->ContaCC.lblAgencia, &pagina->ContaCC.lblConta})
                rotulo->SetEnabled(!semConta);
        if (banco == 356)
            for (TDBEdit* edit : {&pagina->ContaCC.Conta, &pagina->ContaCC.DigitoConta})
                edit->SetEnabled(!semConta);
    }
    if (banco == 237 && leiaute_pagfor != "CNAB 240")
        MostraFormaPagFor();
    switch (pagina && pagina->banco.formasDoBanco ? banco : 0) {
    case 41:
        MostraLayoutBanrisul();
        PreparaCamposBanrisul();
        break;
    case 422:
        MostraLayoutSafra();
        PreparaCamposSafra();
        break;
    case 637:
        MostraLayoutSofisa();
        PreparaCamposSofisa();
        break;
    case 756:
        MostraLayoutSicoob();
        PreparaCamposSicoob();
        break;
    default:
        break;
    }
    PadroesFavorecido(pagina);
    TravaPeloTitulo();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ServicoPixPadrao(const QString& forma, const char* padrao)
{
    // A PIX row takes the bank's usual purpose when it becomes a PIX row or has none. A stored PIX row keeps the
    // purpose it was saved with: the layout runs again at every showing and page change, and taking the usual purpose
    // each time would change, unseen, what the next save writes.
    TQuery& linha = MainTable;
    const bool guardado = linha.State() == DataSetState::Edit &&
                          linha["MODALIDADE_PAGAMENTO"].OldValue().AsString() == forma &&
                          !linha["FINALIDADE_DOC"].AsString().isEmpty();
    if (Editando() && !guardado)
        linha["FINALIDADE_DOC"] = padrao;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraFormaPagFor(bool escolhida)
{
    PaginaBanco& pagina = Pagina(237);
    TQuery& linha = MainTable;
    const QString codigo = linha["MODALIDADE_PAGAMENTO"].AsString();
    const FormaLancamento* forma = Forma(pagina.banco, codigo);
    if (!forma)
        return;
    pagina.Paginas.SetVisible(true);
    if (forma->papel == Papel::LIQ && !escolhida) {
        // Shown anew, another party's boleto is offered beside the DDA page; neither that page nor the current one
        // changes. Picked, it is the one page offered, as every other form's.
        for (Papel outra : {Papel::CC, Papel::DOC, Papel::CHQ})
            pagina.SubPagina(outra)->SetTabVisible(false);
        pagina.LIQ.SetTabVisible(true);
    } else {
        pagina.Mostra(forma->papel);
        if (TTabSheet* sub = pagina.SubPagina(forma->papel); sub && forma->legenda)
            sub->SetCaption(forma->legenda);
    }
    if (forma->papel == Papel::DDA)
        pagina.pnlDDA.SetVisible(!linha["CODIGO_BANCO_FORNECEDOR"].IsNull() &&
                                 linha["CODIGO_BANCO_FORNECEDOR"].AsInteger() != 237);
    if (forma->papel == Papel::DOC) {
        for (TControl* grupo : std::initializer_list<TControl*>{&pagina.TipoDocTed, &pagina.FinalidadeDocTed,
                                                                &pagina.FinalidadeDocTedCurta})
            grupo->SetEnabled(true);
        TipoDocTedClick(pagina);
    }
    if (codigo == "01" && Editando())
        linha["INSTRUCAO"] = QString();
    if (codigo == "31" && linha["CODIGO_BANCO_FORNECEDOR"].AsFloat() > 0)
        SaiBancoFornecedor(pagina, pagina.ContaLIQ);
    if (linha.State() == DataSetState::Insert) {
        if (codigo == "01")
            linha["TIPO_DOCUMENTO"] = "05";
        if (codigo == "07")
            linha["CAMPO_LIVRE"] = "C";
    }
    // TED CIP and the cheque are paid in full; the others take the value typed.
    DBEdit1.SetReadOnly(Entre(codigo, {"02", "07", "31"}));
    pagina.HoraConsulta.SetVisible(Entre(codigo, {"07", "08"}));
    // The credit sub-page asks the document of a plain credit, and the hour of a real-time one.
    if (codigo == "01" || codigo == "05") {
        pagina.pnlDocumentoCC.SetVisible(codigo == "01");
        pagina.pnlHoraSaldo.SetVisible(codigo == "05");
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoDocTedClick(PaginaBanco& pagina)
{
    // A transfer to the same holder has only two purposes.
    const bool mesmaTitularidade = pagina.TipoDocTed.Value() == "D";
    pagina.FinalidadeDocTedCurta.SetVisible(mesmaTitularidade);
    pagina.FinalidadeDocTed.SetVisible(!mesmaTitularidade);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaPagFor(PaginaBanco& pagina)
{
    if (pagina.banco.banco == 399) {
        // A payee without a purpose is paid as a supplier.
        const auto fornecedores = [this] {
            if (Editando() && MainTable["FINALIDADE_DOC"].AsString().isEmpty())
                MainTable["FINALIDADE_DOC"] = "20";
        };
        pagina.Documento.OnExit = fornecedores;
        pagina.TipoConta.OnExit = fornecedores;
    }
    if (pagina.banco.banco != 237 || *pagina.banco.leiaute)
        return;
    pagina.TipoDocTed.OnClick = [this, &pagina] { TipoDocTedClick(pagina); };
    pagina.TipoDocTed.OnExit = [this, &pagina] {
        TQuery& titulo = Titulo();
        if (!titulo["FINALIDADE_DOC"].AsString().isEmpty())
            return;
        if (titulo.Editing())
            titulo["FINALIDADE_DOC"] = "1";
        if (pagina.FinalidadeDocTedCurta.Visible())
            pagina.FinalidadeDocTedCurta.SetFocus();
        else
            pagina.FinalidadeDocTed.SetFocus();
    };
    pagina.FinalidadeDocTed.OnExit = [this, &pagina] {
        const QString tipo = MainTable["TIPO_CONTA"].AsString();
        if (!tipo.isEmpty() && tipo != "1" && tipo != "2")
            return;
        if (Editando())
            MainTable["TIPO_CONTA"] = "01";
        pagina.TipoContaDocTed.SetFocus();
    };
    // Leaving the hour, a transfer without a holder goes to another holder.
    pagina.HoraConsulta.OnExit = [this, &pagina] {
        const QString tipo = MainTable["CAMPO_LIVRE"].AsString();
        if (Editando() && tipo != "C" && tipo != "D")
            MainTable["CAMPO_LIVRE"] = "C";
        pagina.TipoDocTed.SetFocus();
    };
    LigaPesquisa(pagina.BancoDDA, pagina.psqBancoDDA, [&pagina] {
        const Variant escolhido = Pesquisar({.Sql = sql::PesquisaBancoFornecedor, .ResultField = 2});
        pagina.BancoDDA.SetFocus();
        return escolhido;
    });
    pagina.BancoDDA.OnExit = [this, &pagina] { SaiBancoDDA(pagina); };
    pagina.TipoContaDDA.OnExit = [this, &pagina] {
        if (!pagina.TipoDocumentoDDA.Visible())
            return;
        if (Editando() && MainTable["TIPO_DOCUMENTO"].AsString().isEmpty())
            MainTable["TIPO_DOCUMENTO"] = "01";
        pagina.TipoDocumentoDDA.SetFocus();
    };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiBancoDDA(PaginaBanco& pagina)
{
    TField& banco = MainTable["CODIGO_BANCO_FORNECEDOR"];
    if (Editando()) {
        try {
            MainTable["BANCO_CREDITO"] = SelectValue(sql::NomeBanco, {{"CODIGO", banco.Value()}});
        } catch (const std::exception&) {
            // The name is only shown; the bank stays as typed.
        }
    }
    pagina.pnlDDA.SetVisible(!banco.IsNull() && banco.AsInteger() != 237);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraFormaHSBC(bool escolhida)
{
    PaginaBanco& pagina = Pagina(399);
    TQuery& linha = MainTable;
    const QString codigo = linha["MODALIDADE_PAGAMENTO"].AsString();
    const FormaLancamento* forma = Forma(pagina.banco, codigo);
    if (!forma)
        return;
    pagina.Paginas.SetVisible(true);
    pagina.Mostra(forma->papel);
    // Shown anew, a boleto of another bank's portfolio is captioned as its item reads; picked, as the bank words it.
    pagina.SubPagina(forma->papel)->SetCaption(!escolhida && codigo == "31" ? forma->rotulo : forma->legenda);

    // Which of the account's parts each form pays into.
    const bool agencia = !Entre(codigo, {"05", "07", "34"});
    const bool conta = !Entre(codigo, {"02", "07", "34"});
    ContaFavorecido& c = pagina.ContaCC;
    for (TDBEdit* edit : {&c.Agencia, &c.DigitoAgencia})
        edit->SetReadOnly(!agencia);
    for (TDBEdit* edit : {&c.Conta, &c.DigitoConta})
        edit->SetReadOnly(!conta);
    pagina.Finalidade.SetReadOnly(codigo == "34");
    pagina.pnlCodigoInss.SetVisible(codigo == "34");
    if (!escolhida && forma->papel == Papel::LIQ && linha["CODIGO_BANCO_FORNECEDOR"].AsFloat() > 0)
        SaiBancoFornecedor(pagina, pagina.ContaLIQ);
    if (!escolhida || !Editando())
        return;

    // The forms within the bank pay into HSBC unless a bank is given.
    const auto bancoPadrao = [&] {
        if (linha["CODIGO_BANCO_FORNECEDOR"].IsNull())
            linha["CODIGO_BANCO_FORNECEDOR"] = 399;
        linha["BANCO_CREDITO"] = SelectValue(sql::NomeBanco, {{"CODIGO", linha["CODIGO_BANCO_FORNECEDOR"].Value()}});
    };
    if (forma->papel == Papel::CC && codigo != "34")
        for (const char* coluna : {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
            linha[coluna].Clear();
    if (codigo == "01" && Inserindo())
        linha["TIPO_CONTA"] = "1";
    if (codigo == "05")
        linha["TIPO_CONTA"] = "2";
    if (codigo == "34")
        linha["FINALIDADE_DOC"] = "95";
    if (Entre(codigo, {"01", "02", "05", "07", "34", "30"}))
        bancoPadrao();
    if (codigo == "31" && linha["CODIGO_BANCO_FORNECEDOR"].AsInteger() == 399) {
        linha["CODIGO_BANCO_FORNECEDOR"].Clear();
        linha["BANCO_CREDITO"].Clear();
    }
    if (codigo == "30" || codigo == "31") {
        linha["TIPO_CONTA"] = "1";
        linha["FINALIDADE_DOC"] = "1";
    }
    if (codigo == "30")
        SaiBancoFornecedor(pagina, pagina.ContaLIQ);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PadroesFavorecido(const PaginaBanco* pagina)
{
    if (!Editando())
        return;
    TQuery& linha = MainTable;
    TQuery& titulo = Titulo();
    const bool novo = Inserindo();
    const auto vazio = [&](const char* coluna) { return linha[coluna].AsString().isEmpty(); };

    if (novo && vazio("RAZAO_SOCIAL_FAVORECIDO"))
        linha["RAZAO_SOCIAL_FAVORECIDO"] = titulo["RAZAO_SOCIAL_FORNECEDOR"].Value();
    Q_EmpresaLocal.Reopen({{"CODIGO_EMPRESA", titulo["CODIGO_EMPRESA_LOCAL"].Value()}});
    if (vazio("RAZAO_SOCIAL_SACADOR"))
        linha["RAZAO_SOCIAL_SACADOR"] = linha["RAZAO_SOCIAL_FAVORECIDO"].Value();
    if (!Q_EmpresaLocal.IsEmpty() && vazio("RAZAO_SOCIAL_PAGADOR")) {
        linha["RAZAO_SOCIAL_PAGADOR"] = Q_EmpresaLocal["RAZAO_SOCIAL"].Value();
        linha["TIPO_PESSOA_PAGADOR"] = Q_EmpresaLocal["TIPO_PESSOA"].Value();
        linha["CNPJ_CPF_PAGADOR"] = Q_EmpresaLocal["CGC"].Value();
    }
    if (novo && vazio("CNPJ_CPF_FAVORECIDO")) {
        linha["TIPO_PESSOA_FAVORECIDO"] = titulo["TIPO_PESSOA_FORNECEDOR"].Value();
        linha["CNPJ_CPF_FAVORECIDO"] = titulo["CGC_FORNECEDOR"].Value();
    }
    if (vazio("CNPJ_CPF_SACADOR")) {
        linha["TIPO_PESSOA_SACADOR"] = linha["TIPO_PESSOA_FAVORECIDO"].Value();
        linha["CNPJ_CPF_SACADOR"] = linha["CNPJ_CPF_FAVORECIDO"].Value();
    }
    if (!novo)
        return;
    if (titulo["CODIGO_FAVORECIDO"].AsFloat() != 0) {
        linha["TIPO_PESSOA_FAVORECIDO"] = titulo["TIPO_PESSOA_FORNECEDOR"].Value();
        linha["CNPJ_CPF_FAVORECIDO"] = titulo["CGC_FAVORECIDO"].AsString();
        linha["CODIGO_BANCO_FORNECEDOR"] = titulo["CODIGO_BANCO_FAVORECIDO_CCE"].Value();
        linha["CODIGO_AGENCIA_FORNECEDOR"] = titulo["AGENCIA_FAVORECIDO_CCE"].Value();
        linha["CONTA_CORRENTE_FORNECEDOR"] = titulo["CONTA_FAVORECIDO_CCE"].Value();
        linha["DIGITO_AGENCIA_FORNECEDOR"] = titulo["DIGITO_AGENCIA_CCE"].Value();
        linha["DIGITO_CONTA_FORNECEDOR"] = titulo["DIGITO_CONTA_FAVORECIDO_CCE"].Value();
        linha["RAZAO_SOCIAL_FAVORECIDO"] = titulo["RAZAO_FAVORECIDO"].Value();
    }
    if (!pagina)
        return;
    // What the bank's layout hides, a new row does not carry. Bradesco's CNAB 240 page judges the name by its
    // document panel too.
    const bool pagFor = pagina->banco.banco == 237 && !*pagina->banco.leiaute;
    const bool bradesco240 = pagina->banco.banco == 237 && *pagina->banco.leiaute;
    const bool semPaginaPropria = pagFor || pagina->banco.banco == 399;
    const bool nomeOculto = semPaginaPropria ? !pagina->Tab.TabVisible()
                            : bradesco240    ? !pagina->pnlDadosFavorecido.Visible()
                                             : !pagina->pnlFavorecido.Visible();
    // The banks with lists have one panel for the payee's name and document.
    const bool documentoOculto = semPaginaPropria              ? !pagina->Tab.TabVisible()
                                 : pagina->banco.formasDoBanco ? !pagina->pnlFavorecido.Visible()
                                                               : !pagina->pnlDadosFavorecido.Visible();
    if (!linha["RAZAO_SOCIAL_FAVORECIDO"].IsNull() && nomeOculto)
        linha["RAZAO_SOCIAL_FAVORECIDO"].Clear();
    if (!linha["CNPJ_CPF_FAVORECIDO"].IsNull() && documentoOculto) {
        linha["TIPO_PESSOA_FAVORECIDO"].Clear();
        linha["CNPJ_CPF_FAVORECIDO"].Clear();
    }
}
