#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "finance/bancos/U_Banco.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/Controles.h"
#include "frame/Pesquisa.h"

namespace {

/// The Citibank branches, each a one-row select, for the branch look-up.
QString FiliaisCitibank()
{
    const std::pair<const char*, const char*> filiais[] = {
        {"001", "SÃO PAULO"},    {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},       {"006", "RECIFE"},
        {"007", "SALVADOR"},     {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
        {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
    };
    QStringList linhas;
    for (const auto& [codigo, cidade] : filiais)
        linhas << QString("SELECT '%1' \"Código\", '%2' \"Filial\" FROM DUAL").arg(codigo, cidade);
    return linhas.join(" UNION ALL ");
}

} // namespace

QString LinhaDigitavelParaCodigoBarras(const QString& linha)
{
    return linha.mid(0, 3) + linha.mid(3, 1) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5) +
           linha.mid(10, 10) + linha.mid(21, 10);
}

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade() : TF_DetailGrid2("Modalidade de Pagamento")
{
    for (const BancoPagina& banco : BancosPagina()) {
        paginas.push_back(std::make_unique<PaginaBanco>(
            this, banco, Q_Grid,
            ListasBanco{Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}));
        PaginaBanco& pagina = *paginas.back();
        LigaCodigosBarra(pagina);
        pagina.Forma.OnChange = [this, &pagina] { FormaEscolhida(pagina); };
        // On Bradesco's PAGFOR page and on HSBC's the payment form changes only through its drop-down list: each change
        // redoes the page, and the keyboard would walk through the forms one by one.
        if ((banco.banco == 237 && !*banco.leiaute) || banco.banco == 399) {
            pagina.Forma.OnKeyDown = [](KeyEvent& tecla) {
                const bool sai = tecla.key == Qt::Key_Tab || tecla.key == Qt::Key_Backtab ||
                                 tecla.key == Qt::Key_Return || tecla.key == Qt::Key_Escape;
                const bool funcao = tecla.key >= Qt::Key_F1 && tecla.key <= Qt::Key_F35 && tecla.key != Qt::Key_F4;
                if (!sai && !(funcao && tecla.modifiers == Qt::NoModifier))
                    tecla.Swallow();
            };
            pagina.Forma.OnKeyPress = [](QChar& tecla) { tecla = {}; };
        }
        LigaFavorecido(pagina);
        LigaChavePix(pagina);
        LigaTributos(pagina);
        LigaListas(pagina);
        LigaPagFor(pagina);
        // Leaving the payee's name sets its person type on these five pages only; the others leave it to its group.
        const int numero = banco.banco;
        if ((numero == 237 && !*banco.leiaute) || numero == 399 || numero == 41 || numero == 422 || numero == 637)
            pagina.Favorecido.OnExit = [this] {
                if (!MainTable["RAZAO_SOCIAL_FAVORECIDO"].AsString().isEmpty() && Editando())
                    PessoaPorPadrao();
            };
    }
    Arrange();

    // The boleto's fields: the grid writes nothing of its own; what is typed in it goes into the row.
    Q_Grid.CachedUpdates = true;
    Q_Grid.BeforeInsert = [](TDataSet&) { Abort(); };
    Q_Grid.BeforeScroll = [this](TDataSet&) { SetaValorCampoBoleto(false); };
    Q_Grid.AfterScroll = [this](TDataSet&) { SetaValorCampoBoleto(false); };
    Q_Grid.AfterPost = [this](TDataSet&) { SetaValorCampoBoleto(false); };
    for (auto& pagina : paginas)
        pagina->GradeBoleto.SetColumns({
            {"DESCRICAO_CAMPO", "Campo", Col::Width{20}},
            {"VALOR_CAMPO", "Valor", Col::Editable, Col::Width{30}},
        });

    // The reader as it comes: what a workstation without stored settings opens, and what the set-up dialog starts from.
    ComPortLeitor.Port = "COM2";
    ComPortLeitor.Flow = TComPort::FlowControl::Hardware;
    ComPortLeitor.Dtr = false;
    ComPortLeitor.OnConnectionChange = [this] { AtualizaLeds(); };

    SQL_FilialCitiBank = FiliaisCitibank();
    SQL_TipoDocUnb = GpsUnibanco();
    SQL_Boleto = " SELECT /*PRG #6018 */ '/*DESCRICAO_CAMPO*/' DESCRICAO_CAMPO, '/*VALOR_CAMPO*/' VALOR_CAMPO, "
                 "'/*NOME_CAMPO*/' NOME_CAMPO FROM DUAL";

    LigaPesquisa(DBEdit2, SpeedButton6, {.Sql = sql::PesquisaBanco, .ResultField = 2});
    DBEdit2.OnExit = {this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit};
    SpeedButton7.OnClick = {this, &TF_Titulo_Pagar_Detalhe_Modalidade::CadastrarBancos};
    PageControl1.OnChange = [this] { MostraLayoutModalidade(); };
    B_AtualizaCadForn.OnClick = {this, &TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick};
    B_Leitor.OnClick = {this, &TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick};
    B_Leitor.SetHint("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)");
    ComDataPacketLeitor.OnPacket = {this, &TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket};
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() = default;

TQuery& TF_Titulo_Pagar_Detalhe_Modalidade::Titulo() const
{
    return F_Titulo_Pagar->Q_TituloPagar;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::Editando() const
{
    return MainTable && MainTable->Editing();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::Inserindo() const
{
    return MainTable && MainTable->State() == DataSetState::Insert;
}

PaginaBanco& TF_Titulo_Pagar_Detalhe_Modalidade::Pagina(int banco, const char* leiaute)
{
    const BancoPagina* definicao = PaginaDoBanco(banco, leiaute);
    for (auto& pagina : paginas)
        if (&pagina->banco == definicao)
            return *pagina;
    throw std::logic_error("A página do banco não existe.");
}

PaginaBanco* TF_Titulo_Pagar_Detalhe_Modalidade::PaginaAtual()
{
    if (!MainTable || !MainTable->Active())
        return nullptr;
    const BancoPagina* definicao = PaginaDoBanco(MainTable["CODIGO_BANCO_MODALIDADE"].AsInteger(), leiaute_pagfor);
    for (auto& pagina : paginas)
        if (&pagina->banco == definicao)
            return pagina.get();
    return nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CadastrarBancos()
{
    F_Banco.Scoped()->ShowModal();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow()
{
    TF_Titulo_Pagar_Detalhe& detalhe = *F_Titulo_Pagar_Detalhe;
    TQuery& titulo = Titulo();
    const bool devolucao = F_Titulo_Pagar->utiliza_devolucao == 1;

    abrindo = true;
    bancoRecusadoNaAbertura = Variant();
    const Finally aberta([this] { abrindo = false; });

    // 1 to 5: the row, the paying bank's layout, its page; the first field.
    DestravaPeloTitulo();
    FirstTabField = &DBEdit2;
    MainTable = detalhe.Q_Titulo_Modalidade;
    B_Novo.SetEnabled(!devolucao);
    if (MainTable->State() == DataSetState::Edit)
        leiaute_pagfor = MainTable["LEIAUTE_PAGFOR"].AsString();
    Pagina(341).pnlPagador.SetVisible(false);
    // Bradesco PAGFOR's DOC and TED purposes and Santander's observation are the title's.
    for (TDBRadioGroup* finalidade : {&Pagina(237).FinalidadeDocTed, &Pagina(237).FinalidadeDocTedCurta})
        finalidade->Bind({titulo, "FINALIDADE_DOC"});
    Pagina(33).Observacao.Bind({titulo, "OBSERVACAO_PAGFOR"});
    MostraTabBanco();
    TF_DetailGrid2::FormShow();
    Q_Grid.Close();

    // 6 and 7: the name of the payee's bank; the codes typed before are gone.
    const QString forma = MainTable["MODALIDADE_PAGAMENTO"].AsString();
    if (forma != "45" && forma != "47" && !MainTable["CODIGO_BANCO_FORNECEDOR"].IsNull())
        SaiBancoFornecedor(Pagina(237), Pagina(237).ContaCC);
    for (auto& p : paginas) {
        p->CodigoBoleto.Clear();
        p->TipoLayout.SetItemIndex(0);
        p->TipoLayoutContas.SetItemIndex(0);
    }

    // 8: the two banks whose sub-pages follow the payment form by their own tables.
    PaginaBanco* pagina = PaginaAtual();
    if (pagina && pagina->banco.banco == 237 && leiaute_pagfor != "CNAB 240")
        MostraFormaPagFor();
    else if (pagina && pagina->banco.banco == 399)
        MostraFormaHSBC(false);

    // 9.
    DefineModalidadeBB();
    MostraLayoutModalidade();

    // 10: a new row takes the supplier's account where it has none; each column on its own.
    if (Inserindo()) {
        const std::pair<const char*, const char*> contas[] = {
            {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
            {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"},
            {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
            {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
            {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"},
        };
        for (const auto& [coluna, doFornecedor] : contas) {
            if (!MainTable[coluna].AsString().isEmpty())
                continue;
            try {
                MainTable[coluna] = BuscaCampo("TALVO_MAT.FORNECEDOR", doFornecedor, "CODIGO_FORNECEDOR",
                                               titulo["CODIGO_FORNECEDOR"].Value());
            } catch (const std::exception&) {
                // An account that the supplier lacks is typed here.
            }
        }
    }

    // 11: a PIX payment by key pays no account, one by QR code no key. A key of type "05" is the account itself.
    if (Editando()) {
        const bool porDadosBancarios = MainTable["TIPO_CHAVE"].AsString() == "05";
        const auto esvaziaConta = [&] {
            for (const char* coluna :
                 {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                  "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "BANCO_CREDITO"})
                MainTable[coluna].Clear();
        };
        if (forma == "45") {
            if (!porDadosBancarios)
                esvaziaConta();
            MainTable["PIX_QRCODE"].Clear();
        } else if (forma == "47" && MainTable->State() == DataSetState::Edit) {
            esvaziaConta();
            MainTable["TIPO_CHAVE"].Clear();
            MainTable["CHAVE_PIX"].Clear();
        }
    }

    // 13.
    AbreLeitorCodBar();

    // 12, 14, 15: a separate payee of the title, or a closed note, lock what they fix.
    B_AtualizaCadForn.SetEnabled(titulo["CODIGO_FAVORECIDO"].AsFloat() <= 0);
    TravaPeloTitulo();

    // 16.
    NovoCodBanco = MainTable["CODIGO_BANCO_FORNECEDOR"].AsFloat();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Trava(TControl& controle, bool somenteLeitura)
{
    travadosPeloTitulo.try_emplace(&controle, controle.Enabled(), controle.ReadOnly());
    if (somenteLeitura)
        controle.SetReadOnly(true);
    else
        controle.SetEnabled(false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TravaPeloTitulo()
{
    if (!F_Titulo_Pagar || !F_Titulo_Pagar_Detalhe || !MainTable)
        return;
    if (F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado) {
        for (TControl* controle : PageControl1.AllControls())
            travadosPeloTitulo.try_emplace(controle, controle->Enabled(), controle->ReadOnly());
        HabilitaControles(PageControl1, false);
        // The value stands above the bank pages, and is locked with them.
        for (TControl* controle : std::initializer_list<TControl*>{&DBEdit2, &DBEdit1, &SpeedButton6, &SpeedButton7,
                                                                   &B_Novo, &B_Grava, &B_AtualizaCadForn, &B_Leitor})
            Trava(*controle, false);
    }
    if (Titulo()["CODIGO_FAVORECIDO"].AsFloat() <= 0)
        return;
    static const QStringList doFavorecido{
        "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
        "RAZAO_SOCIAL_FAVORECIDO", "CONTA_CORRENTE_FORNECEDOR", "CNPJ_CPF_FAVORECIDO"};
    for (auto& p : paginas)
        for (ContaFavorecido* conta : {&p->ContaCC, &p->ContaDOC, &p->ContaLIQ})
            Trava(conta->psqBanco, false);
    const std::vector<TControl*> controles = AllControls();
    for (auto it = controles.rbegin(); it != controles.rend(); ++it) {
        auto* campo = dynamic_cast<TFieldControl*>(*it);
        if (!campo || !campo->IsBound())
            continue;
        if (dynamic_cast<TDBRadioGroup*>(campo) ? campo->DataField() == "TIPO_PESSOA_FAVORECIDO"
                                                : doFavorecido.contains(campo->DataField()))
            Trava(*campo, true);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DestravaPeloTitulo()
{
    for (const auto& [controle, estado] : travadosPeloTitulo) {
        controle->SetEnabled(estado.first);
        controle->SetReadOnly(estado.second);
    }
    travadosPeloTitulo.clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    PaginaBanco* atual = PaginaAtual();
    for (auto& pagina : paginas)
        pagina->Tab.SetTabVisible(pagina.get() == atual);
    if (atual)
        PageControl1.SetActivePage(atual->Tab);
    V_ModalidadePagamento.clear();
    if (atual && atual->banco.formasDoBanco)
        AbreListasBanco();
    MostraLayoutModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit()
{
    TQuery& linha = MainTable;
    if (linha["CODIGO_BANCO_MODALIDADE"].AsFloat() == 0) {
        MostraTabBanco();
        return;
    }
    if (Editando()) {
        TQuery padrao(this, sql::BancoFornecedorPadrao);
        padrao.Reopen({{"TITULO_MODALIDADE", linha["ID_TITULO_PAGAR_MODALIDADE"].Value()},
                       {"TITULO", linha["SEQUENCIAL_TITULO_PAGAR"].Value()}});
        TField& banco = linha["CODIGO_BANCO_FORNECEDOR"];
        if (!padrao.IsEmpty() && !banco.ReadOnly && (linha.State() == DataSetState::Edit || banco.AsString().isEmpty()))
            banco = padrao["CODIGO_BANCO"].Value();
        linha["BANCO_CREDITO"] = SelectValue(sql::NomeBanco, {{"CODIGO", banco.Value()}});
    }
    TQuery pagador(this, sql::BancoPagador);
    pagador.Reopen({{"CODIGO_BANCO", linha["CODIGO_BANCO_MODALIDADE"].Value()}});
    if (Editando())
        linha["BANCO_MODALIDADE"] = pagador.IsEmpty() ? Variant() : pagador["NOME"].Value();
    leiaute_pagfor = pagador.IsEmpty() ? QString() : pagador["LEIAUTE_PAGFOR"].AsString();
    if (leiaute_pagfor.trimmed().isEmpty()) {
        for (auto& pagina : paginas)
            pagina->Tab.SetTabVisible(false);
        Refuse("Banco não Localizado! Por favor, verifique!", DBEdit2, Msg::Error);
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    // In the sales return every key is checked, whatever the form, and the row is written at once, without the bank's
    // own checks; by the button as on answering Yes on closing. Elsewhere the PIX transfer's key is checked.
    TQuery& linha = MainTable;
    const bool devolucao = F_Titulo_Pagar->utiliza_devolucao == 1;
    const bool verificaChave = devolucao || linha["MODALIDADE_PAGAMENTO"].AsString() == "45";
    if (verificaChave)
        VerificaChavePix();
    // Once: the pending exit of the key being typed would only check it again.
    std::optional<Detached<>> verificada;
    if (verificaChave)
        for (const auto& pagina : paginas)
            if (pagina->Chave.Focused())
                verificada.emplace(pagina->Chave.OnExit);
    if (devolucao) {
        ExecutaOnExit();
        GravaJa(linha);
        return;
    }
    // Banrisul's PIX: only the PIX form clears through PIX, and it needs its key type and, but for bank data, a key.
    if (linha["CODIGO_BANCO_MODALIDADE"].AsInteger() == 41) {
        const QString titulo = ".:: Opção Não Disponível ::.";
        const QString forma = linha["MODALIDADE_PAGAMENTO"].AsString();
        const QString tipo = linha["TIPO_CHAVE"].AsString();
        if (linha["CODIGO_COMPENSACAO"].AsString() == "009" && forma != "45")
            Refuse("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"",
                   Msg::Information, titulo);
        if (forma == "45" && tipo.isEmpty())
            Refuse("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" "
                   "prenchido! Por favor verifique",
                   Msg::Information, titulo);
        if (forma == "45" && tipo != "05" && linha["CHAVE_PIX"].AsString().trimmed().isEmpty())
            Refuse("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" "
                   "prenchido! Por favor verifique",
                   Msg::Information, titulo);
    }
    TF_DetailGrid2::Grava();
}
