#include "finance/receivables/boletos/GeracaoBoleto.h"

#include "finance/receivables/boletos/GeracaoBoleto.sql.h"
#include "finance/receivables/boletos/Notificacao.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using sql = GeracaoBoleto_sql;

namespace {

const QString semBoletos = "Não há boletos a serem impressos!";
const QString naoAutorizado =
    "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!";

QString Digitos(const QString& texto, int tamanho)
{
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit())
            digitos += c;
    return digitos.isEmpty() ? QString() : digitos.rightJustified(tamanho, '0');
}

} // namespace

QString NomeArquivoSemPasta(const QString& nome)
{
    QString limpo = nome.trimmed();
    limpo.replace('\\', '/');
    limpo = limpo.mid(limpo.lastIndexOf('/') + 1);
    // A drive letter without a folder, such as "C:boleto.pdf".
    if (limpo.size() > 1 && limpo[1] == ':')
        limpo = limpo.mid(2);
    return limpo == "." || limpo == ".." ? QString() : limpo;
}

void TF_eDocImpressaoBoleto::Falha(const QString& texto) const
{
    if (ImpressaoBoletoPelaTelaTituloReceber)
        Raise(texto);
    MessageDlg(texto, Msg::Error);
    Abort();
}

bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                                         TDateTime DataBase, const QString& Justificativa, bool regerar, bool Enviar,
                                         bool SomenteLinhaDigitavel)
{
    QStringList Boletos;
    QStringList MensagemInstrucao;
    bool result = true;
    // Once a notification has failed, the run reports the failure whatever comes after it.
    bool falhouNotificacao = false;
    bool imprimeAoFinal = false;
    bool impressoPorComponente = false;
    VDivergenciaHomologacao = false;

    const bool porNota = Origem == "A";
    QString texto = HabilitaTrechoSQL(sql::sql_boleto_laser, {"CRITERIO-00", "CRITERIO-01"}, false);
    texto = HabilitaTrechoSQL(texto, {porNota ? "CRITERIO-01" : "CRITERIO-00"}, true);
    texto +=
        porNota ? " ORDER BY t.nota_saida, t.sequencial_titulo_receber " : " ORDER BY t.sequencial_titulo_receber ";
    auto selecao = CriaQuery(texto, {{"DATA_BASE", DataBase}, {"OPCAO_VALOR", OpcaoValor}});
    if (selecao.IsEmpty())
        Falha(semBoletos);

    if (selecao["SUPPLIER_CODIGO_AUTORIZACAO"].AsString().trimmed().isEmpty()) {
        if (selecao["CODIGO_BANCO"].IsNull())
            Falha("O título referente a nota " + selecao["NOTA_SAIDA"].AsString() +
                  " não esta relacionado a nenhum banco!");
        if (selecao["CONTA_CORRENTE_DEFAULT"].IsNull())
            Falha("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
    }

    for (TDataSet& row : selecao) {
        const Variant titulo = row["SEQUENCIAL_TITULO_RECEBER"].Value();
        if (row["SITUACAO_APROVACAO"].AsString() != "A" && !SomenteLinhaDigitavel)
            Falha(naoAutorizado);

        bool listar = true;
        bool enviar = Enviar;
        if (porNota && Enviar && row["NAO_EMITE_BOLETO_FATURAMENTO"].AsInteger() == 1) {
            enviar = false;
            listar = false;
        } else if (EnviaBoletoApenasSeNaoExistir == 1) {
            // A title that already has its boleto is only left out of the list: the boletos of the titles before it
            // are still output at the end.
            listar = !ExisteBoletoGerado(titulo);
            if (listar)
                imprimeAoFinal = true;
        } else {
            imprimeAoFinal = true;
        }

        if (!row["SUPPLIER_CODIGO_AUTORIZACAO"].AsString().trimmed().isEmpty())
            regerar = false;

        QString caminho;
        bool existe = false;
        if (!regerar) {
            caminho = carregarBoleto(titulo);
            existe = !caminho.isEmpty();
            if (existe && Operacao == "N" && !GerarNotificacaoEnvioBoleto(titulo, caminho, enviar)) {
                imprimeAoFinal = false;
                falhouNotificacao = true;
            }
        }

        if (regerar || !existe) {
            Seq_Titulo = titulo;
            Codigo_Banco = row["CODIGO_BANCO"].Value();
            Banco_Correspondente = row["BANCO_CORRESPONDENTE"].Value();
            conta_correspondente = row["SEQ_CONTA_CORRESPONDENTE"].Value();
            NumeroBoletoTitulo = GeraNossoNumero(titulo);

            if (row["UTILIZA_COBREBEMX"].AsInteger() == 1) {
                if (Codigo_Banco.AsInteger() == 104)
                    NumeroBoletoTitulo = NumeroBoletoTitulo.mid(1);
                // The component prints the title itself: nothing is stored, sent or merged for it, and the run
                // ends silently once the other titles are done.
                ImprimeBoletoCobreBemX(row);
                impressoPorComponente = true;
                continue;
            }

            PreencheBoleto(row, OpcaoValor);
            const QString linhaDigitavel = ObjetoBoleto.CodigoBarra().LinhaDigitavel();
            const QString localPagamento = ObjetoBoleto.LocalPagamento.left(70);
            const QStringList linhas = LinhasInstrucao(observacaoTitulo, ObjetoBoleto.Instrucoes);

            if (!VDivergenciaHomologacao) {
                MensagemInstrucao.clear();
                caminho = ObjetoBoleto.GerarPDF("X", Origem, MensagemInstrucao);
                GravaBoletoGerado(caminho, Origem, MensagemInstrucao, localPagamento, linhas, linhaDigitavel,
                                  Justificativa, row["VALOR"].Value(), titulo);
                const bool notificou = porNota ? GerarNotificacaoEnvioBoleto(titulo, {}, enviar)
                                               : GerarNotificacaoEnvioBoleto(titulo, caminho, enviar);
                if (porNota && !notificou) {
                    imprimeAoFinal = false;
                    falhouNotificacao = true;
                }
            }
        }
        if (listar && !caminho.isEmpty())
            Boletos << caminho;
    }

    if (imprimeAoFinal && Faturamento == 0 && !(impressoPorComponente && Boletos.isEmpty()))
        result = ImprimeBoletosGerados(Boletos);
    if (impressoPorComponente)
        Abort();
    return result && !falhouNotificacao;
}

void TF_eDocImpressaoBoleto::ImprimeBoletoCobreBemX(const TDataSet& row)
{
    if (!ComponenteExterno)
        Raise("O componente de boletos CobreBemX.ContaCorrente não está instalado nesta estação.");
    ComponenteExterno->ImprimeBoletosSemPreview(row, NumeroBoletoTitulo);
}

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel)
{
    // The console of the electronic documents is not open here, so the selection is always by invoice.
    return GerarBoleto("A", Operacao == opVisualizar ? "I" : "N", 0, Today(), "", false, Enviar, SomenteLinhaDigitavel);
}

QString TF_eDocImpressaoBoleto::GeraNossoNumero(const Variant& titulo)
{
    EmTransacao([&] { ExecutaBloco(sql::GeraNossoNumero, {{"TITULO", titulo}}); });
    return BuscaCampo("TALVO_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO", "SEQUENCIAL_TITULO_RECEBER", titulo)
        .AsString();
}

void TF_eDocImpressaoBoleto::PreencheBoleto(const TDataSet& row, int OpcaoValor)
{
    ObjetoBoleto = {};
    TBolTitulo& b = ObjetoBoleto;
    const qint64 banco = row["CODIGO_BANCO"].AsInteger();

    b.LocalPagamento = row["LOCAL_PAGAMENTO"].AsString();
    if (row["LOCAL_PAGAMENTO"].IsNull())
        b.LocalPagamento = banco == 341 ? "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ" : row["CIDADE"].AsString();
    b.Cedente.LinhaDigitavelRecibPagador = row["LINHA_DIGITAVEL_RECIB_PAGADOR"].AsString();
    b.DataVencimento = row["DATA_VENCIMENTO"].AsDateTime();
    b.DataJuliana = row["VENCIMENTO_JULIANO"].AsString();
    b.TipoIdentificadorBoleto = row["TIPO_IDENTIFICADOR_BOLETO"].AsInteger();
    b.CobrancaRegistrada = row["COBRANCA_REGISTRADA"].AsInteger();

    TBolContaBancaria& conta = b.Cedente.ContaBancaria;
    conta.Banco.Codigo = banco == 107 || banco == 741 ? QString("237") : QString::number(banco);
    b.Cedente.Nome =
        row["NOME_CEDENTE"].AsString().isEmpty() ? row["NOME_EMPRESA"].AsString() : row["NOME_CEDENTE"].AsString();
    b.Cedente.IdentificacaoEmpresa = row["IDENTIFICACAO_EMPRESA_COBRANCA"].AsString();
    b.Cedente.CodigoEmpresaBanco = row["CODIGO_EMPRESA_BANCO"].AsString();
    const QString cedente = row["CODIGO_CEDENTE"].AsString();
    const bool santanderCurto = banco == 33 && cedente.size() <= 7;
    b.Cedente.CodigoCedente = Digitos(cedente, santanderCurto ? 7 : 9);
    b.Cedente.DigitoCodigoCedente = row["DIGITO_CEDENTE"].AsString();
    b.Cedente.CodigoConvenio = row["CODIGO_EMPRESA_BANCO"].AsString();
    b.Cedente.Cedente7posicoes = banco == 104 && cedente.size() == 7;
    b.Cedente.NumeroCPFCGC = row["CNPJ"].AsString();
    b.Cedente.TipoInscricao = tiPessoaJuridica;

    conta.NumeroConta = row["CONTA_CORRENTE_DEFAULT"].AsString();
    conta.DigitoConta = row["DIGITO_CONTA_CORRENTE_DEFAULT"].AsString();
    conta.TipoConta = row["TIPO_CONTA"].AsString();
    conta.BancoCorrespondente = row["BANCO_CORRESPONDENTE"].AsString();
    conta.UsoBanco = row["USO_BANCO_COBRANCA"].AsString();
    conta.CIP = row["CIP"].AsString();
    conta.NossoNumeroRegraPadrao = row["NOSSO_NUMERO_REGRA_PADRAO"].AsInteger();
    conta.CodigoAgencia = row["CODIGO_AGENCIA"].AsString();
    conta.DigitoAgencia = row["DIGITO_AGENCIA"].AsString();
    b.AceiteDocumento = row["ACEITE_COBRANCA"].AsString() == "S" ? adSim : adNao;

    b.DataDocumento = row["DATA_EMISSAO"].AsDateTime();
    b.NumeroDocumento = row["NUMERO_TITULO"].AsString();
    b.DataProcessamento = Now();
    b.NossoNumero = NumeroBoletoTitulo;
    b.Carteira = row["CARTEIRA_IMPRESSAO"].IsNull() ? row["CARTEIRA"].AsString() : row["CARTEIRA_IMPRESSAO"].AsString();

    b.ValorDocumento = row["VALOR"].AsCurrency();
    if (OpcaoValor != 2) {
        b.DataDesconto = row["DATA_DESCONTO"].AsDateTime();
        b.ValorDesconto = row["VALOR_DESCONTO"].AsCurrency();
        const QString mora = LeConfiguracao("CALCULO_MORA").AsString();
        b.ValorMoraJuros = mora == "METODO_C" ? Currency(row["VALOR"].AsFloat() * row["MORA_DIARIA"].AsFloat() / 100)
                                              : row["MORA_DIARIA"].AsCurrency();
    }
    ObservacaoBanco(row);

    const QString especie = row["ESPECIE_BOLETO"].AsString().trimmed();
    if (especie == "DM")
        b.EspecieDocumento = edDuplicataMercantil;
    else if (especie == "DMI")
        b.EspecieDocumento = edDuplicataMercantialIndicacao;
    if (OpcaoValor == 2) {
        b.Instrucoes << "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.";
        b.Instrucoes << "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.";
    }

    b.Sacado.Nome = row["NOME_CLIENTE"].AsString();
    b.Sacado.TipoInscricao = row["TIPO_INSCRICAO"].AsString() == "F" ? tiPessoaFisica : tiPessoaJuridica;
    b.Sacado.NumeroCPFCGC = row["CNPJ_CLIENTE"].AsString();
    b.Sacado.Endereco.Rua = row["ENDERECO"].AsString();
    b.Sacado.Endereco.CEP = row["CEP"].AsString();
    b.Sacado.Endereco.Bairro = row["BAIRRO"].AsString();
    b.Sacado.Endereco.Cidade = row["CIDADE"].AsString();
    b.Sacado.Endereco.Estado = row["UF"].AsString();
}

void TF_eDocImpressaoBoleto::ObservacaoBanco(const TDataSet& row)
{
    TBolTitulo& b = ObjetoBoleto;
    b.GeraObsevacaoPadraoVariaveis = 0;
    b.Instrucoes.clear();
    V_ObservacaoBoleto.clear();
    observacaoTitulo.clear();
    const QString correspondente = b.Cedente.ContaBancaria.BancoCorrespondente;
    auto obs = CriaQuery(sql::Q_Observacao_Banco,
                         {{"BANCO", correspondente.isEmpty() ? Codigo_Banco : Variant(correspondente.toLongLong())},
                          {"SEQUENCIAL_CONTA_CORRENTE", row["SEQ_CONTA_CORRENTE_DEFAULT"].Value()}});
    if (obs.IsEmpty() || obs["OBSERVACAO_BOLETO"].IsNull())
        return;
    V_ObservacaoBoleto = obs["OBSERVACAO_BOLETO"].AsString();
    if (correspondente != "320")
        b.Instrucoes << "  ";
    const bool padrao = obs["GERAR_OBS_PADRAO_VARIAVEIS"].AsInteger() == 1;
    b.GeraObsevacaoPadraoVariaveis = padrao ? 1 : 0;

    auto numero = [&](const char* campo) { return FormatFloat("####0.00", row[campo].AsFloat()); };
    auto data = [&](const char* campo) {
        return row[campo].IsNull() ? QString() : FormatDateTime("dd/mm/yyyy", row[campo].AsDateTime());
    };
    const qint64 dias = row["DIAS_PROTESTO"].AsInteger();
    QString diasProtesto = QString::number(dias);
    if (padrao)
        diasProtesto = dias > 0 ? "Sujeito a Protesto após " + QString::number(dias) + " dias do Vencimento" : "";
    const std::vector<std::pair<QString, QString>> trocas{
        {"<numero nota>", row["NOTA_SAIDA"].AsString()},
        {"<codigo cliente>", row["CODIGO_CLIENTE"].AsString()},
        {"<codigo agente>", row["CODIGO_REPRESENTANTE"].AsString()},
        {"<valor_multa>", numero("VALOR_MULTA")},
        {"<dias protesto>", diasProtesto},
        {"<valor multa>", numero("VALOR_MULTA")},
        {"<multa>", numero("MULTA")},
        {"<percentual multa>", numero("MULTA")},
        {"<valor mora diaria>", numero("MORA_DIARIA")},
        {"<percentual mora diaria>", numero("PERCENTUAL_MORA_DIARIA")},
        {"<valor desconto>", numero("VALOR_DESCONTO")},
        {"<percentual desconto>", numero("DESCONTO")},
        {"<data desconto>", data("DATA_DESCONTO")},
        {"<data protesto>", row["DATA_PROTESTO"].AsString()}};
    QString texto = V_ObservacaoBoleto;
    for (const auto& [marca, valor] : trocas)
        texto.replace(marca, valor);
    observacaoTitulo = texto;
    b.Instrucoes << texto;
}

QStringList LinhasInstrucao(const QString& observacao, const QStringList& instrucoes)
{
    QStringList linhas;
    if (observacao.trimmed().isEmpty()) {
        for (int i = 0; i < 8; ++i)
            linhas << instrucoes.value(i).left(70);
        return linhas;
    }
    QString texto = QString(observacao).remove('\r').remove('\n');
    for (int i = 0; i < 8; ++i) {
        const qsizetype ponto = texto.indexOf('.');
        if (ponto < 0) {
            linhas << QString();
            continue;
        }
        linhas << texto.left(ponto + 1).trimmed().left(70);
        texto = texto.mid(ponto + 1).trimmed();
    }
    return linhas;
}

bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(const Variant& titulo) const
{
    return Existe(sql::ExisteBoletoGerado, {{"TITULO", titulo}});
}

QString TF_eDocImpressaoBoleto::carregarBoleto(const Variant& titulo) const
{
    auto boletos = CriaQuery(sql::BoletosGravados, {{"TITULO", titulo}});
    if (boletos.IsEmpty())
        return {};
    try {
        QString nome = NomeArquivoSemPasta(boletos["NOME_ARQUIVO"].AsString());
        if (nome.isEmpty())
            nome = "Tit" + QString::number(titulo.AsInteger()) + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf";
        const QString caminho = TempFolder() + nome;
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        arquivo.write(boletos["BOLETO_IMPRESSO"].AsBytes());
        return caminho;
    } catch (const Exception&) {
        return {};
    }
}

bool TF_eDocImpressaoBoleto::GravaBoletoGerado(const QString& caminho, const QString& origem,
                                               const QStringList& mensagem, const QString& localPagamento,
                                               const QStringList& linhas, const QString& linhaDigitavel,
                                               const QString& justificativa, const Variant& valor,
                                               const Variant& titulo) const
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        Raise("Não foi possível ler o boleto " + caminho);
    const QByteArray conteudo = arquivo.readAll();
    if (ID_SERASA_PEFIN_ITEM.AsInteger() != 0) {
        NamedValues item{{"ITEM", ID_SERASA_PEFIN_ITEM},
                         {"BOLETO", conteudo},
                         {"NOME_ARQUIVO", QFileInfo(caminho).fileName()},
                         {"LINHA", linhaDigitavel},
                         {"LOCAL", localPagamento}};
        for (int i = 0; i < 8; ++i)
            item.push_back({QString("L%1").arg(i + 1), linhas.value(i)});
        ExecSQL(sql::GravaBoletoPefin, item);
        return true;
    }
    NamedValues valores{{"TITULO", titulo},
                        {"NOME_ARQUIVO", QFileInfo(caminho).fileName()},
                        {"BOLETO", conteudo},
                        {"ORIGEM", origem},
                        {"VALOR", valor},
                        {"JUSTIFICATIVA", justificativa},
                        {"MENSAGEM", mensagem.join("\n").left(4000)}};
    for (int i = 0; i < 8; ++i)
        valores.push_back({QString("L%1").arg(i + 1), linhas.value(i)});
    ExecSQL(sql::GravaBoleto, valores);
    ExecSQL(sql::GravaLinhaDigitavel, {{"LINHA", linhaDigitavel}, {"TITULO", titulo}});
    return true;
}

bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(const Variant& titulo, bool Visualizar) const
{
    try {
        const QString caminho = carregarBoleto(titulo);
        if (caminho.isEmpty())
            return false;
        Visualizar ? AbreArquivo(caminho) : ImprimeArquivo(caminho);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& boletos)
{
    try {
        const QString juntado = JuntaArquivosPDF(boletos, "Merge.pdf");
        if (juntado.isEmpty()) {
            if (ImpressaoBoletoPelaTelaTituloReceber)
                Raise("Nenhum Boleto a Ser Impresso!");
            MessageDlg("Nenhum Boleto a Ser Impresso!", Msg::Information);
            return true;
        }
        if (Imprimir == 0)
            AbreArquivo(juntado);
        else
            ImprimeArquivo(juntado);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(const Variant& titulo, const QString& caminho, bool enviar)
{
    NotificacaoEnfileirada = false;
    if (!enviar || !Existe(sql::EnviaEmailBoleto, {{"TITULO", titulo}}))
        return true;

    auto dados = CriaQuery(sql::qryDadosEmail, {{"SEQUENCIAL_TITULO_RECEBER", titulo}});
    if (dados.IsEmpty()) {
        const QString texto = "Esta empresa não está com parâmetros de Notificação configurados.";
        if (ImpressaoBoletoPelaTelaTituloReceber)
            Raise("ATENÇÃO! " + texto);
        MessageDlg("ATENÇÃO! " + texto, Msg::Warning);
        return true;
    }
    QStringList destinatarios;
    for (TDataSet& email : CriaQuery(sql::qryEntidade, {{"ID_ENTIDADE", dados["ID_ENTIDADE"].Value()}}))
        destinatarios << email["EMAIL"].AsString();

    TNotificacoes notificacao;
    notificacao.chave = titulo;
    notificacao.tabela = "TALVO_FIN.TITULO_RECEBER";
    notificacao.remetente = dados["REMETENTE_DEFAULT"].AsString();
    notificacao.destinatario = destinatarios.join(";");
    notificacao.assunto = dados["ASSUNTO"].AsString();
    notificacao.mensagem = dados["MENSAGEM"].AsString();
    notificacao.nome = dados["RAZAO_SOCIAL"].AsString();
    notificacao.codigoEmpresa = dados["CODIGO_EMPRESA"].Value();
    notificacao.idProcesso = dados["ID_PROCESSO_NOTIFICACAO"].Value();
    TEntidade& entidade = notificacao.Entidade;
    entidade.idEntidade = dados["ID_ENTIDADE"].Value();
    for (const auto& [tag, coluna] :
         std::vector<std::pair<QString, QString>>{{"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"},
                                                  {"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"},
                                                  {"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"},
                                                  {"<EMPRESA_CEP>", "EMPRESA_CEP"},
                                                  {"<EMPRESA_UF>", "EMPRESA_UF"},
                                                  {"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
                                                  {"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"},
                                                  {"<CLIENTE_RAZAO_SOCIAL>", "RAZAO_SOCIAL"}})
        entidade.adicionarTag(tag, dados[coluna].AsString());
    for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        entidade.adicionarTag(vazia, "");
    entidade.adicionarTag("<TITULO_DATA_VENCIMENTO>", dados["DATA_VENCIMENTO"].AsString());
    entidade.adicionarTag("<TITULO_NUMERO_NOTA>", dados["NOTA_SAIDA"].AsString());

    const QString arquivo = caminho.isEmpty() ? carregarBoleto(titulo) : caminho;
    if (!arquivo.isEmpty()) {
        const QString nome = QFileInfo(arquivo).fileName();
        notificacao.ListaAnexos.push_back({nome, arquivo, getTamanhoArquivoFormatado(arquivo), 0});
        entidade.adicionarTag("<LISTA_ANEXO>", nome);
    }

    if (!destinatarios.join(";").trimmed().isEmpty() && !notificacao.remetente.trimmed().isEmpty()) {
        std::vector<TNotificacoes> lista{notificacao};
        const bool ok = notificar(lista);
        NotificacaoEnfileirada = ok;
        return ok;
    }
    // Without the console of the electronic documents there is nobody to tell of the missing addresses here.
    return true;
}
