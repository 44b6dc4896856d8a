// The send of a load list to the freight platform: one load request for each authorised invoice, the last of which
// closes the load; and the two invoice operations of the resolve, the upload of an NF-e's XML and its token's
// integration into its order.
#include "logistics/fretes/U_MultiCTe.h"

#include "logistics/fretes/U_MultiCTe.sql.h"

#include "services/cargo/Cargas.h"
#include "services/documentos/Contratos.h"
#include "services/documentos/Documentos.h"

using sql = U_MultiCTe_sql;

namespace {

QString Texto(TDataSet& dados, const QString& campo)
{
    return dados[campo].AsString();
}

/// Runs a part of the request's building, and names the part in any failure.
template <class Parte>
void Gera(const QString& titulo, Parte&& gera)
{
    try {
        gera();
    } catch (const Exception& falha) {
        Raise(titulo + "\n" + falha.Message() + ")");
    }
}

void GeraEndereco(const cargas::Endereco& endereco, TDataSet& dados, const QStringList& campos)
{
    endereco.Make_Cidade().Set_Descricao(Texto(dados, campos[0])).Set_IBGE(int(dados[campos[1]].AsInteger()));
    endereco.Set_Bairro(Texto(dados, campos[2]))
        .Set_CEP(Texto(dados, campos[3]))
        .Set_InscricaoEstadual(Texto(dados, campos[4]))
        .Set_Logradouro(Texto(dados, campos[5]))
        .Set_Numero(Texto(dados, campos[6]));
}

/// The text as the platform takes an uploaded file: UTF-16 little-endian, two bytes a character, no byte-order mark.
QByteArray TextoParaStreamBody(const QString& texto)
{
    QByteArray corpo;
    corpo.reserve(texto.size() * 2);
    for (const QChar letra : texto) {
        corpo.append(char(letra.unicode() & 0xFF));
        corpo.append(char(letra.unicode() >> 8));
    }
    return corpo;
}

bool Enviavel(const QString& situacao)
{
    return situacao == "A" || situacao == "T";
}

} // namespace

void TF_MultiCTe::ValidaConfiguracaoAPI()
{
    exibirLog("Iniciando Validação das configurações da API.");
    if (!Q_DadosAPI.Active())
        Q_DadosAPI.Reopen({{"CODIGO_EMPRESA", Q_Romaneio["CODIGO_EMPRESA"].Value()}});
    if (Q_DadosAPI["ID_INTEGRACAO_API_MULTI_CTE"].AsInteger() <= 0)
        Raise("Processo abortado! É necessário configurar a API de Integração Multi CTe.");
    if (Q_DadosAPI["CODIGO_FILIAL_INTEG_MULTI_CTE"].AsInteger() <= 0)
        Raise("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe.");
    if (IsBlank(Q_DadosAPI["TOKEN"].AsString()))
        Raise("Processo abortado! É necessário configurar o Token de Integração Multi CTe na API " +
              Q_DadosAPI["NOME"].AsString() + ".");
    exibirLog("Validação das configurações da API concluído.", Color::Green);
}

void TF_MultiCTe::ValidaSituacaoNotas()
{
    exibirLog("Realizando validação da situação das NFe(s).");
    for (const auto& nota : Q_NotasFiscais)
        if (const QString situacao = nota["SITUACAO"].AsString(); QStringList{"P", "V", "I", "D"}.contains(situacao))
            Raise("Existe(m) Nota(s) com a situação \"" + nota["SITUACAO_NOTA"].AsString() +
                  "\". Para o envio do Multi CTe todas as notas deverão estar com a situação \"Autorizada\".");
    exibirLog("Validação da situação das NFe(s) concluída.", Color::Green);
}

void TF_MultiCTe::GeraDestinatario(const cargas::Pessoa& destinatario)
{
    Gera("Erro na geração do Destinatário. (", [&] {
        TDataSet& nota = Q_NotasFiscais;
        GeraEndereco(destinatario.Make_Endereco(), nota,
                     {"MUNICIPIO_DEST", "CODIGO_MUNICIPIO_DEST", "BAIRRO_DEST", "CEP_DEST", "INSCRICAO_ESTADUAL_DEST",
                      "LOGRADOURO_DEST", "NUMERO_DEST"});
        destinatario.Set_CPFCNPJ(Texto(nota, "CNPJ_CPF_DEST"))
            .Set_CodigoAtividade(int(nota["CODIGO_ATIVIDADE_DEST"].AsInteger()))
            .Set_NumeroCartaoCIOT(Texto(nota, "NUMERO_CARTAO_CIOT_DEST"))
            .Set_RGIE(Texto(nota, "INSCRICAO_ESTADUAL_DEST"))
            .Set_RazaoSocial(Texto(nota, "NOME_DEST"));
        // A person or a firm of this country; any other kind of recipient is a firm abroad.
        const QString tipo = Texto(nota, "TIPO_DEST").left(1);
        destinatario.Set_TipoPessoa(tipo == "F" ? "Fisica" : "Juridica")
            .Set_ClienteExterior(tipo != "F" && tipo != "J");
    });
}

void TF_MultiCTe::GeraRemetente(const cargas::Pessoa& remetente)
{
    Gera("Erro na geração do Remetente. (", [&] {
        GeraEndereco(remetente.Make_Endereco(), Q_Remetente,
                     {"CIDADE", "CODIGO_MUNICIPIO_IBGE", "BAIRRO", "CEP", "INSCRICAO_ESTADUAL", "ENDERECO", "NUMERO"});
        remetente.Set_AtualizarEnderecoPessoa(true)
            .Set_CPFCNPJ(Texto(Q_Remetente, "CNPJ_CPF"))
            .Set_CodigoAtividade(int(Q_Remetente["CODIGO_ATIVIDADE"].AsInteger()))
            .Set_NumeroCartaoCIOT(Texto(Q_Remetente, "NUMERO_CARTAO_CIOT"))
            .Set_RGIE(Texto(Q_Remetente, "INSCRICAO_ESTADUAL"))
            .Set_RazaoSocial(Texto(Q_Remetente, "RAZAO_SOCIAL"))
            .Set_NomeFantasia(Texto(Q_Remetente, "NOME_FANTASIA"))
            .Set_TipoPessoa(Texto(Q_Remetente, "TIPO_PESSOA").startsWith("J") ? "Juridica" : "Fisica");
    });
}

void TF_MultiCTe::GeraTransportadora(const cargas::Empresa& transportadora)
{
    Gera("Erro na geração do Transportadora. (", [&] {
        if (Q_Transportadora.IsEmpty())
            Raise("Transportadora não informada ou não localizada.");
        GeraEndereco(transportadora.Make_Endereco(), Q_Transportadora,
                     {"CIDADE", "CODIGO_MUNICIPIO_IBGE", "BAIRRO", "CEP", "INSCRICAO_ESTADUAL", "ENDERECO", "NUMERO"});
        transportadora.Set_CNPJ(Texto(Q_Transportadora, "CNPJ_CPF"))
            .Set_LiberacaoParaPagamentoAutomatico(Q_Transportadora["LIBERACAO_PAGAMENTO"].AsInteger() == 1)
            .Set_NomeFantasia(Texto(Q_Transportadora, "NOME_FANTASIA"))
            .Set_RNTRC(Texto(Q_Transportadora, "RNTRC"))
            .Set_RazaoSocial(Texto(Q_Transportadora, "RAZAO_SOCIAL"));
    });
}

void TF_MultiCTe::GeraVeiculo(const cargas::Veiculo& veiculo)
{
    Gera("Erro na geração do Veiculo. (", [&] {
        veiculo.Set_Ativo(true)
            .Set_TipoVeiculo(int(Q_Veiculo["TIPO_VEICULO"].AsInteger()))
            .Set_TipoRodado(int(Q_Veiculo["TIPO_RODADO"].AsInteger()))
            .Set_TipoCarroceria(int(Q_Veiculo["TIPO_CARROCERIA"].AsInteger()))
            .Set_TipoPropriedadeVeiculo(int(Q_Romaneio["TIPO_TRANSPORTE"].AsInteger()))
            .Set_Placa(Texto(Q_Veiculo, "PLACA_VEICULO"))
            .Set_Renavam(Texto(Q_Veiculo, "RENAVAM"))
            .Set_RNTC(Texto(Q_Veiculo, "RNTRC"))
            .Set_CapacidadeKG(int(Q_Veiculo["CAPACIDADE_CARGA"].AsInteger()))
            .Set_UF(Texto(Q_Veiculo, "UF_PLACA"));
        veiculo.Make_ModeloVeicular()
            .Set_CodigoIntegracao(Texto(Q_Veiculo, "CODIGO_MODELO_VEICULAR"))
            .Set_Descricao(Texto(Q_Veiculo, "DESCRICAO_MODELO_VEICULAR"))
            .Set_TipoModeloVeicular(int(Q_Veiculo["TIPO_MODELO_VEICULAR_CARGA"].AsInteger()));
    });
}

void TF_MultiCTe::GeraVeiculos(const cargas::CargaIntegracao& carga)
{
    Q_Veiculo.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}});
    if (Q_Veiculo.IsEmpty() || Q_Veiculo["ORDEM"].AsInteger() != 1)
        return; // without a traction vehicle the load travels with no vehicle at all
    const cargas::Veiculo tracao = carga.Make_Veiculo();
    GeraVeiculo(tracao);
    for (Q_Veiculo.Next(); !Q_Veiculo.Eof(); Q_Veiculo.Next()) {
        GeraVeiculo(tracao.Add_Reboques());
        // With trailers, the traction vehicle travels under the last trailer's model.
        tracao.Get_ModeloVeicular()
            .Set_CodigoIntegracao(Texto(Q_Veiculo, "CODIGO_MODELO_VEICULAR"))
            .Set_Descricao(Texto(Q_Veiculo, "DESCRICAO_MODELO_VEICULAR"))
            .Set_TipoModeloVeicular(int(Q_Veiculo["TIPO_MODELO_VEICULAR_CARGA"].AsInteger()));
    }
    carga.Make_ModeloVeicular().Set_CodigoIntegracao(tracao.Get_ModeloVeicular().Get_CodigoIntegracao());
}

std::unique_ptr<wire::Object> TF_MultiCTe::CargaDaNota(bool ultima)
{
    auto objeto = cargas::CargaIntegracao::New();
    const cargas::CargaIntegracao carga(*objeto);
    TDataSet& nota = Q_NotasFiscais;
    GeraDestinatario(carga.Make_Destinatario());
    carga.Make_Filial().Set_CodigoIntegracao(Texto(Q_DadosAPI, "CODIGO_FILIAL_INTEG_MULTI_CTE"));
    if (!IsBlank(Texto(nota, "NOME_MOTORISTA")))
        carga.Add_Motoristas().Set_CPF(Texto(nota, "CPF_MOTORISTA"));
    carga.Set_NumeroCarga(Texto(nota, "SEQUENCIAL_ROMANEIO"))
        .Set_NumeroPedidoEmbarcador(Texto(nota, "SEQUENCIAL_PEDIDO"))
        .Set_PesoBruto(nota["PESO_BRUTO"].AsFloat())
        .Set_PesoLiquido(nota["PESO_LIQUIDO"].AsFloat())
        .Set_TipoPagamento("Pago")
        .Set_TipoTomador("Remetente");
    GeraRemetente(carga.Make_Remetente());
    carga.Set_OrdemEntrega(int(nota["ORDEM_ENTREGA"].AsInteger())).Set_Distancia(nota["TOTAL_KM"].AsFloat());

    Q_ItensNotaFiscal.Reopen({{"ID_NOTA_FISCAL", nota["ID_NOTA_FISCAL"].Value()}});
    for (const auto& item : Q_ItensNotaFiscal)
        carga.Add_Produtos()
            .Set_CodigoProduto(item["CODIGO_PRODUTO"].AsString())
            .Set_DescricaoProduto(item["DESCRICAO"].AsString())
            .Set_CodigoGrupoProduto(item["CODIGO_GRUPO"].AsString())
            .Set_DescricaoGrupoProduto(item["DESCRICAO_GRUPO"].AsString())
            .Set_Altura(0.0)
            .Set_Largura(0.0)
            .Set_MetroCubito(0.0)
            .Set_PesoLiquidoUnitario(item["PESO_LIQUIDO"].AsFloat())
            .Set_PesoUnitario(item["PESO_BRUTO"].AsFloat())
            .Set_Quantidade(item["QUANTIDADE"].AsFloat())
            .Set_UnidadeMedida(item["UNIDADE_MEDIDA"].AsString())
            .Set_ValorUnitario(item["VALOR_UNITARIO"].AsFloat())
            .Set_ProdutoLotes({});
    carga.Make_TipoOperacao()
        .Set_CodigoIntegracao(Texto(Q_Romaneio, "TIPO_OPERACAO"))
        .Set_Descricao(Texto(Q_Romaneio, "DESCRICAO_TIPO_OPERACAO"));
    // The kind of cargo is that of the invoice's last item.
    Q_ItensNotaFiscal.Last();
    carga.Make_TipoCargaEmbarcador()
        .Set_CodigoIntegracao(Texto(Q_ItensNotaFiscal, "CODIGO_TIPO_CARGA"))
        .Set_Descricao(Texto(Q_ItensNotaFiscal, "DESCRICAO_TIPO_CARGA"));
    GeraTransportadora(carga.Make_TransportadoraEmitente());
    GeraVeiculos(carga);
    carga.Set_FecharCargaAutomaticamente(ultima);
    return objeto;
}

void TF_MultiCTe::Opera(const std::function<void()>& operacao)
{
    for (TButton* botao : {&btnEnviarNFe, &btnResolveNFe, &btnCancelaNFe})
        botao->SetEnabled(false);
    // The screen is refreshed however the operation ended; a refresh that fails is reported after the operation's
    // own error.
    const Finally fim([this] {
        const Variant protocolo = Q_RomaneioMultiCTe.Active() ? Q_RomaneioMultiCTe["PROTOCOLO_INTEGRACAO"].Value()
                                                              : Q_Romaneio["PROTOCOLO_INTEGRACAO"].Value();
        // A load list that the platform has not protocolled has no situation there.
        if (!protocolo.IsNull())
            AtualizaSituacaoCarga(protocolo);
        B_LocalizaClick();
    });
    operacao();
}

void TF_MultiCTe::btnEnviarNFeClick()
{
    RichProgresso.Clear();
    const bool reenvio = btnEnviarNFe.Caption() == "Reenvia";
    const QString envio = reenvio ? "reenvio" : "envio";
    Opera([&] {
        try {
            ValidaConfiguracaoAPI();
            exibirLog("Iniciando o Envio da Carga.");
            ValidaSituacaoNotas();
            Q_RomaneioMultiCTe.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}});

            // The load's last invoice is the last that this run sends: it alone closes the load. A countdown of the
            // invoices not yet integrated would miss it whenever the list holds a cancelled invoice or one integrated
            // before, or on a resend of a load all integrated, and the load would stay open at the platform.
            Variant ultima;
            for (const auto& nota : Q_NotasFiscais)
                if (Enviavel(nota["SITUACAO"].AsString()) && (reenvio || nota["INTEGRADO"].AsInteger() == 0))
                    ultima = nota["ID_NOTA_FISCAL"].Value();

            for (const auto& nota : Q_NotasFiscais) {
                if (!Enviavel(nota["SITUACAO"].AsString()) || (!reenvio && nota["INTEGRADO"].AsInteger() != 0))
                    continue;
                EnviaNota(envio, nota["ID_NOTA_FISCAL"].Value() == ultima);
            }
        } catch (const Exception& falha) {
            exibirErro("Erro no " + envio + " da Carga. (", falha.Message());
        }
    });
}

void TF_MultiCTe::EnviaNota(const QString& envio, bool ultima)
{
    TDataSet& nota = Q_NotasFiscais;
    const ICargas cargas = GetICargas(false, URLServico("Cargas.svc"), CriaHTTPRIO());
    const Variant pedido = nota["SEQUENCIAL_PEDIDO"].Value();
    Q_ItemMultiCTe.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}, {"SEQUENCIAL_PEDIDO", pedido}});
    const QString numero = Texto(nota, "NUMERO_DOCUMENTO");
    exibirLog("Preparando o " + envio + " da NFe: " + numero);

    const auto carga = CargaDaNota(ultima);
    const auto resposta = cargas.AdicionarCarga(cargas::CargaIntegracao(*carga));
    const cargas::Retorno retorno(resposta.get());
    const int codigo = retorno.Get_CodigoMensagem();
    const bool aceito = (codigo >= 200 && codigo <= 299) || codigo == 500;
    const auto protocolos = retorno.Objeto<cargas::Protocolos>();
    // An acceptance is proved by the platform's protocols of the order and of the load: under none, nothing could
    // name the order again, and nothing is written.
    if (aceito && (protocolos.Get_protocoloIntegracaoPedido() <= 0 || protocolos.Get_protocoloIntegracaoCarga() <= 0)) {
        const QString recusa =
            "Retorno recusado: a plataforma aceitou a NFe " + numero + " sem os protocolos de integração (pedido " +
            QString::number(protocolos.Get_protocoloIntegracaoPedido()) + ", carga " +
            QString::number(protocolos.Get_protocoloIntegracaoCarga()) + "). Nada foi gravado; envie novamente.";
        GravaLogIntegracao("AdicionarCarga", Texto(nota, "ID_NOTA_FISCAL"), false, recusa,
                           "Adicionar Cargar: Romaneio(" + Romaneio() + ") Nota Fiscal (" + numero + ") )");
        Raise(recusa);
    }
    const QString identificador =
        "Adicionar Cargar: Romaneio(" + Romaneio() + ") Nota Fiscal (" + numero + ")" +
        (aceito ? " Protocolo Integracao (" + QString::number(protocolos.Get_protocoloIntegracaoPedido()) + ")" : " )");
    if (aceito) {
        exibirLog("NFe: " + numero + " adicionada a carga com sucesso!", Color::Green);
        exibirLog(" ");
    }
    JulgaRetorno(retorno, aceito, "AdicionarCarga", Texto(nota, "ID_NOTA_FISCAL"), identificador);

    Q_ItemMultiCTe.IsEmpty() ? Q_ItemMultiCTe.Append() : Q_ItemMultiCTe.Edit();
    Q_ItemMultiCTe["SEQUENCIAL_PEDIDO"] = pedido;
    Q_ItemMultiCTe["INTEGRADO"] = 0;
    Q_ItemMultiCTe["PROTOCOLO_INTEGRACAO"] = protocolos.Get_protocoloIntegracaoPedido();
    Q_ItemMultiCTe["PROTOCOLO_INTEGRACAO_CARGA"] = protocolos.Get_protocoloIntegracaoCarga();
    Q_ItemMultiCTe.Post();
    if (!ultima)
        return;
    Q_RomaneioMultiCTe.IsEmpty() ? Q_RomaneioMultiCTe.Append() : Q_RomaneioMultiCTe.Edit();
    Q_RomaneioMultiCTe["PROTOCOLO_INTEGRACAO"] = protocolos.Get_protocoloIntegracaoCarga();
    Q_RomaneioMultiCTe.Post();
}

QString TF_MultiCTe::EnviaArquivoXMLNFe(const Variant& pedido, const Variant& nota)
{
    TQuery arquivo(sql::ArquivoNFe);
    arquivo.Reopen({{"ID_NOTA_FISCAL", nota}});
    const QString numero = arquivo["NUMERO_DOCUMENTO"].AsString();
    if (arquivo["ARQUIVO_NFE"].IsNull())
        Raise("Não encontrado o Arquivo XML para a NFe: " + numero);
    // The platform takes the file as UTF-16 without a byte-order mark; the stored file is read in the encoding that
    // it declares, which is UTF-8 for every note of this system.
    const QByteArray corpo = TextoParaStreamBody(arquivo["ARQUIVO_NFE"].AsString());

    const INFe nfe = GetINFe(false, URLServico("NFe.svc"), CriaHTTPRIO());
    const auto resposta = nfe.EnviarArquivoXMLNFe(corpo);
    const cargas::Retorno retorno(resposta.get());
    const int codigo = retorno.Get_CodigoMensagem();
    const QString token = TrimBlanks(resposta->String("Objeto"));
    const QString identificador = "EnviarArquivoXMLNFe: Romaneio(" + Romaneio() + ") Nota Fiscal(" + numero + ")";
    // The token is the proof that the platform keeps the file, and what the invoice is integrated by: one that shows
    // nothing is none, whatever the code says.
    if (token.isEmpty() && (codigo == 500 || (codigo >= 0 && codigo <= 299))) {
        const QString falta = "A plataforma não informou o token do XML da NFe: " + numero;
        GravaLogIntegracao("EnviarArquivoXMLNFe", nota.AsString(), false, QString::number(codigo) + " - " + falta,
                           identificador);
        Raise(falta);
    }
    if (codigo == 500)
        return token;
    JulgaRetorno(retorno, codigo >= 0 && codigo <= 299, "EnviarArquivoXMLNFe", nota.AsString(), identificador);
    exibirLog("Envio do XML da NFe: " + numero + " realizado com sucesso!", Color::Green);
    // The token is kept on the row of the order whose invoice it is, whichever order was read last.
    Q_ItemMultiCTe.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}, {"SEQUENCIAL_PEDIDO", pedido}});
    if (!Q_ItemMultiCTe.IsEmpty()) {
        Q_ItemMultiCTe.Edit();
        Q_ItemMultiCTe["TOKEN_NF"] = token;
        Q_ItemMultiCTe.Post();
    }
    return token;
}

void TF_MultiCTe::IntegraNotaFiscal(const Variant& protocoloCarga, const Variant& protocoloPedido, const QString& token,
                                    const Variant& pedido)
{
    const INFe nfe = GetINFe(false, URLServico("NFe.svc"), CriaHTTPRIO());
    auto protocolos = cargas::Protocolos::New();
    cargas::Protocolos(*protocolos)
        .Set_protocoloIntegracaoCarga(int(protocoloCarga.AsInteger()))
        .Set_protocoloIntegracaoPedido(int(protocoloPedido.AsInteger()));
    wire::List tokens;
    tokens.push_back(documentos::TokenNF::New());
    documentos::TokenNF(tokens[0].AsObject()).Set_Token(token).Set_TipoNotaFiscalIntegrada("Faturamento");
    const auto resposta = nfe.IntegrarNotasFiscais(*protocolos, tokens);
    const cargas::Retorno retorno(resposta.get());
    const int codigo = retorno.Get_CodigoMensagem();
    JulgaRetorno(retorno, (codigo >= 200 && codigo <= 299) || codigo == 500, "IntegrarNotasFiscais", pedido.AsString(),
                 "IntegrarNotasFiscais: Romaneio(" + Romaneio() + ") Pedido(" + pedido.AsString() +
                     ") Protocolo Integracao (" + protocoloPedido.AsString() + ")");
    exibirLog("Token NFe integrado com sucesso!", Color::Green);
    Q_ItemMultiCTe.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}, {"SEQUENCIAL_PEDIDO", pedido}});
    Q_ItemMultiCTe.Edit();
    Q_ItemMultiCTe["INTEGRADO"] = 1;
    Q_ItemMultiCTe.Post();
}
