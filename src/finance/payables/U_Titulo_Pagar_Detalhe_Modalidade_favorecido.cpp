// Where the money goes: the payee's bank on each page with its look-up and what leaving it fills in, the Citibank
// branch, the bank register buttons and the way back from the row into the supplier register.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/Pesquisa.h"

namespace {

bool BancoComFormas(int banco)
{
    return banco == 41 || banco == 422 || banco == 637 || banco == 756;
}

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaFavorecido(PaginaBanco& pagina)
{
    for (ContaFavorecido* conta : {&pagina.ContaCC, &pagina.ContaDOC, &pagina.ContaLIQ}) {
        // The DOC page's bank is the credit page's column; its choice is taken as the credit page takes it.
        ContaFavorecido& saida = conta == &pagina.ContaDOC ? pagina.ContaCC : *conta;
        LigaPesquisa(conta->Banco, conta->psqBanco, [conta] {
            const Variant escolhido = Pesquisar({.Sql = sql::PesquisaBancoFornecedor, .ResultField = 2});
            conta->Banco.SetFocus();
            return escolhido;
        });
        conta->Banco.OnExit = [this, &pagina, &saida] { SaiBancoFornecedor(pagina, saida); };
        conta->CadastraBanco.OnClick = {this, &TF_Titulo_Pagar_Detalhe_Modalidade::CadastrarBancos};
    }
    LigaPesquisa(pagina.Filial, pagina.psqFilial,
                 [this] { return Pesquisar({.Sql = SQL_FilialCitiBank, .ResultField = 1, .Style = pgSingle}); });
    pagina.Filial.OnExit = [this, &pagina] { SaiFilialCitiBank(pagina); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiBancoFornecedor(PaginaBanco& pagina, ContaFavorecido& conta)
{
    if (!Editando())
        return;
    TQuery& linha = MainTable;
    TField& banco = linha["CODIGO_BANCO_FORNECEDOR"];
    const int pagador = pagina.banco.banco;
    const bool bradesco240 = pagador == 237 && *pagina.banco.leiaute;
    // The code is bound as a number, so no typed text can make the name's look-up fail: only a failing database can,
    // and that is shown on every page rather than taken for a bank without a name.
    const auto nome = [&] { return SelectValue(sql::NomeBanco, {{"CODIGO", banco.Value()}}); };

    if (conta.titulo) {
        const QString descricao = nome().AsString();
        conta.lblNome.SetCaption(descricao);
        if (bradesco240 && descricao.isEmpty() && !banco.IsNull()) {
            ShowError("Banco não encontrado. Verifique!");
            conta.Banco.SetFocus();
        }
        // A bank changed brings its default bar-code type; the same bank keeps the type the user chose.
        const bool mudou = !conta.Banco.Text().trimmed().isEmpty() && banco.AsFloat() != NovoCodBanco;
        if (!mudou && !linha["ID_TIPO_CODBAR"].AsString().isEmpty()) {
            SaiTipoCodBar(pagina);
            return;
        }
        const double padrao = TipoCodBarPadrao(banco.AsFloat());
        NovoCodBanco = banco.AsFloat();
        if (padrao > 0)
            linha["ID_TIPO_CODBAR"] = padrao;
        SaiTipoCodBar(pagina);
        return;
    }

    if (BancoComFormas(pagador)) {
        if (conta.Banco.Text().trimmed().isEmpty())
            return;
        const Variant achado = nome();
        if (achado.IsNull()) {
            linha["BANCO_CREDITO"].Clear();
            Refuse("Banco do Fornecedor não Localizado! Por favor, verifique!", Msg::Error);
        }
        linha["BANCO_CREDITO"] = achado;
        return;
    }
    // An emptied code takes its bank's name away, HSBC's credit page too: the name is only shown beside the code, and
    // the bank left would otherwise stand beside an empty one. Banco do Brasil's credit page keeps it.
    if (banco.IsNull()) {
        if (pagador != 1)
            linha["BANCO_CREDITO"].Clear();
        return;
    }
    linha["BANCO_CREDITO"] = nome();
    // A credit within Banco do Brasil needs no DOC or TED.
    if (pagador == 1 && banco.AsInteger() == 1)
        linha["CODIGO_COMPENSACAO"].Clear();
    if (bradesco240 && linha["BANCO_CREDITO"].AsString().isEmpty()) {
        ShowError("Banco não encontrado. Verifique!");
        conta.Banco.SetFocus();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfereBancoFornecedor(PaginaBanco& pagina, ContaFavorecido& conta)
{
    // The layout goes on after the exit's message: the rest of the page is set as the form asks, and the showing or
    // the choice that runs the layout ends as it would, a closed note's row still locked.
    const Variant banco = MainTable["CODIGO_BANCO_FORNECEDOR"].Value();
    if (abrindo && !bancoRecusadoNaAbertura.IsNull() && bancoRecusadoNaAbertura == banco)
        return;
    try {
        SaiBancoFornecedor(pagina, conta);
    } catch (const EAbort&) {
        if (abrindo)
            bancoRecusadoNaAbertura = banco;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiFilialCitiBank(PaginaBanco& pagina)
{
    if (!MainTable || MainTable["CODIGO_FILIAL"].AsString().isEmpty()) {
        pagina.lblFilial.SetCaption({});
        return;
    }
    pagina.lblFilial.SetCaption(
        SelectValue("SELECT \"Filial\" FROM (" + SQL_FilialCitiBank + ") WHERE \"Código\" = :CODIGO_FILIAL",
                    {{"CODIGO_FILIAL", MainTable["CODIGO_FILIAL"].AsString()}})
            .AsString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick()
{
    // The button takes no focus: a key or account being typed is what goes into the register.
    CommitActiveControl();
    if (MessageDlg("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do "
                   "fornecedor?",
                   Msg::Information, Answers::YesNo) != Answer::Yes)
        return;
    TQuery& linha = MainTable;
    const Variant fornecedor = Titulo()["CODIGO_FORNECEDOR"].AsFloat();
    const int banco = linha["CODIGO_BANCO_MODALIDADE"].AsInteger();
    const QString forma = linha["MODALIDADE_PAGAMENTO"].AsString();
    const QString falha = "Não foi possível atualizar os dados no cad. do forncedor!";
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) && (forma == "45" || forma == "47");
    try {
        if (pix) {
            VerificaChavePix();
            ExecSQL(sql::AtualizaChavePixFornecedor, {{"TIPO_CHAVE", linha["TIPO_CHAVE"].AsString()},
                                                      {"CHAVE_PIX", linha["CHAVE_PIX"].AsString()},
                                                      {"FORNECEDOR", fornecedor}});
            return;
        }
        const auto numero = [&](const char* coluna) -> Variant {
            const QString texto = linha[coluna].AsString().trimmed();
            if (texto.isEmpty())
                return Variant();
            bool ok = false;
            const double valor = texto.toDouble(&ok);
            if (!ok)
                Raise("Número inválido: " + texto);
            return valor;
        };
        ExecSQL(sql::AtualizaContaFornecedor, {{"BANCO", numero("CODIGO_BANCO_FORNECEDOR")},
                                               {"AGENCIA", numero("CODIGO_AGENCIA_FORNECEDOR")},
                                               {"DIGITO_AGENCIA", linha["DIGITO_AGENCIA_FORNECEDOR"].AsString()},
                                               {"CONTA", numero("CONTA_CORRENTE_FORNECEDOR")},
                                               {"DIGITO_CONTA", linha["DIGITO_CONTA_FORNECEDOR"].AsString()},
                                               {"FORNECEDOR", fornecedor}});
    } catch (const EAbort&) {
        Refuse(falha);
    } catch (const std::exception&) {
        Refuse(falha);
    }
    Warn("Dados atualizados!");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaChavePix(PaginaBanco& pagina)
{
    // A telephone and a CPF or CNPJ are typed as digits; the telephone takes the country's prefix.
    pagina.TipoChave.OnChange = [&pagina] {
        const int tipo = pagina.TipoChave.ItemIndex();
        pagina.Chave.SetMaxLength(tipo == 0 || tipo == 2 ? 14 : tipo == 1 ? 77 : 40);
        if (pagina.banco.banco == 341)
            pagina.Chave.Clear();
    };
    pagina.Chave.OnKeyPress = [&pagina](QChar& tecla) {
        const int tipo = pagina.TipoChave.ItemIndex();
        if (tipo != 0 && tipo != 2)
            return;
        AceitaSoDigitos(tecla);
        if (tecla.isNull())
            return;
        const QString texto = pagina.Chave.Text();
        if (tipo == 0 && texto.length() == 1 && DigitoDecimal(texto[0]))
            pagina.Chave.SetText("+55" + texto);
    };
    pagina.Chave.OnExit = [this] { VerificaChavePix(); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::VerificaChavePix()
{
    if (!Editando())
        return;
    TQuery& linha = MainTable;
    const QString tipo = linha["TIPO_CHAVE"].AsString();
    const QString chave = linha["CHAVE_PIX"].AsString();
    const QString aparada = chave.trimmed();
    if (tipo == "02" && !aparada.isEmpty() && !chave.contains('@'))
        Refuse("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", Msg::Error);
    if (tipo == "03" && !aparada.isEmpty() && aparada.length() != 11 && aparada.length() != 14)
        Refuse("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", Msg::Error);
    if (chave != chave.toUpper())
        linha["CHAVE_PIX"] = chave.toUpper();
}
