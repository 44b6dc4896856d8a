// The cargo service's called operations, judged against requests written by hand from the service's tables and
// compared as canonical XML by xmllint.
#include "host/freight/PlataformaFreteLocal.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "services/cargo/Cargas.h"
#include "testing/Peers.h"
#include "testing/Test.h"

#include <QProcess>

namespace {

const QString T = "http://tempuri.org/";
const QString Base = "http://schemas.datacontract.org/2004/07/";
const QString WC = Base + "Zuzarez.ObjetosDeValor.WebService.Carga";
const QString EP = Base + "Zuzarez.ObjetosDeValor.Embarcador.Pessoas";
const QString EL = Base + "Zuzarez.ObjetosDeValor.Embarcador.Localidade";
const QString OV = Base + "Zuzarez.ObjetosDeValor";
const QString EF = Base + "Zuzarez.ObjetosDeValor.Embarcador.Filial";
const QString EC = Base + "Zuzarez.ObjetosDeValor.Embarcador.Carga";
const QString EV = Base + "Zuzarez.ObjetosDeValor.Embarcador.Frota";
const QString ED = Base + "Zuzarez.ObjetosDeValor.Embarcador.Pedido";

/// An element that declares its namespace as the default one, or, with an empty one, inherits its parent's.
QString E(const QString& name, const QString& ns, const QString& content)
{
    const QString open = ns.isEmpty() ? name : name + " xmlns=\"" + ns + '"';
    return '<' + open + '>' + content + "</" + name + '>';
}

QString Envelope(const QString& body)
{
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<SOAP-ENV:Body>" +
           body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

QByteArray Canonical(const QString& xml)
{
    const QString path = TestPath("c14n.xml");
    WriteFile(path, xml.toUtf8());
    QProcess xmllint;
    xmllint.start("xmllint", {"--c14n", path});
    xmllint.waitForFinished();
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    return xmllint.readAllStandardOutput();
}

QString Endereco(const QString& ns, const QString& cidade, int ibge, const QString& bairro, const QString& cep,
                 const QString& ie, const QString& rua, const QString& numero)
{
    return E("Endereco", ns,
             E("Bairro", EL, bairro) + E("CEP", EL, cep) +
                 E("Cidade", EL, E("Descricao", OV, cidade) + E("IBGE", OV, QString::number(ibge))) +
                 E("InscricaoEstadual", EL, ie) + E("Logradouro", EL, rua) + E("Numero", EL, numero));
}

void FillEndereco(wire::Object& endereco, const QString& cidade, int ibge, const QString& bairro, const QString& cep,
                  const QString& ie, const QString& rua, const QString& numero)
{
    endereco.Make("Cidade").Set("Descricao", cidade).Set("IBGE", ibge);
    endereco.Set("Bairro", bairro).Set("CEP", cep).Set("InscricaoEstadual", ie).Set("Logradouro", rua);
    endereco.Set("Numero", numero);
}

struct Item {
    const char* codigo;
    const char* descricao;
    const char* quantidade;
    const char* unitario;
};
constexpr Item Itens[] = {
    {"1001", "Picanha resfriada", "120.5", "62.9"},
    {"1002", "Alcatra resfriada", "80", "41.35"},
    {"1003", "Costela congelada", "300.25", "19.9"},
};

/// A load as the freight screen fills it for one invoice: parties, carrier, vehicle with a trailer, one driver and
/// three products.
std::unique_ptr<wire::Object> CargaDaNota()
{
    auto carga = wire::Object::New("WebService.Carga.CargaIntegracao");
    wire::Object& destinatario = carga->Make("Destinatario");
    FillEndereco(destinatario.Make("Endereco"), "Chapecó", 4204202, "Efapi", "89809000", "254000123", "Rua Cuiabá",
                 "120");
    destinatario.Set("CPFCNPJ", "11444777000161").Set("CodigoAtividade", 3).Set("NumeroCartaoCIOT", "0");
    destinatario.Set("RGIE", "254000123").Set("RazaoSocial", "Mercado Bom Preço & Filhos");
    destinatario.SetName("TipoPessoa", "Juridica").Set("ClienteExterior", false);

    carga->Make("Filial").Set("CodigoIntegracao", "7");
    carga->Append("Motoristas").Set("CPF", "52998224725");
    carga->Set("NumeroCarga", "5120").Set("NumeroPedidoEmbarcador", "88001");
    carga->Set("PesoBruto", QString("512.3")).Set("PesoLiquido", 500.0);
    carga->SetName("TipoPagamento", "Pago").SetName("TipoTomador", "Remetente");

    wire::Object& remetente = carga->Make("Remetente");
    FillEndereco(remetente.Make("Endereco"), "Concórdia", 4204301, "Centro", "89700000", "251999888",
                 "Av. Independência", "1500");
    remetente.Set("AtualizarEnderecoPessoa", true).Set("CPFCNPJ", "33000167000101").Set("CodigoAtividade", 2);
    remetente.Set("NumeroCartaoCIOT", "0").Set("RGIE", "251999888").Set("RazaoSocial", "Frigorífico Exemplo S.A.");
    remetente.Set("NomeFantasia", "Frigo Exemplo").SetName("TipoPessoa", "Juridica");

    carga->Set("OrdemEntrega", 2).Set("Distancia", 185.0);
    for (const Item& item : Itens) {
        wire::Object& produto = carga->Append("Produtos");
        produto.Set("CodigoProduto", item.codigo).Set("DescricaoProduto", item.descricao);
        produto.Set("CodigoGrupoProduto", "10").Set("DescricaoGrupoProduto", "Bovinos");
        produto.Set("Altura", 0.0).Set("Largura", 0.0).Set("MetroCubito", 0.0);
        produto.Set("PesoLiquidoUnitario", 1.0).Set("PesoUnitario", 1.02);
        produto.Set("Quantidade", QString(item.quantidade)).Set("UnidadeMedida", "KG");
        produto.Set("ValorUnitario", QString(item.unitario)).Set("ProdutoLotes", wire::List());
    }
    carga->Make("TipoOperacao").Set("CodigoIntegracao", "VENDA").Set("Descricao", "Venda de mercadoria");
    carga->Make("TipoCargaEmbarcador").Set("CodigoIntegracao", "2").Set("Descricao", "CONGELADO");

    wire::Object& transportadora = carga->Make("TransportadoraEmitente");
    FillEndereco(transportadora.Make("Endereco"), "Xanxerê", 4219507, "Industrial", "89820000", "255111222",
                 "Rod. BR-282", "s/n");
    transportadora.Set("CNPJ", "07526557000100").Set("LiberacaoParaPagamentoAutomatico", true);
    transportadora.Set("NomeFantasia", "TransOeste").Set("RNTRC", "12345678");
    transportadora.Set("RazaoSocial", "TransOeste Logística Ltda");

    const auto veiculo = [](wire::Object& v, int tipo, const char* placa, int modelo, const char* codigo) {
        v.Set("Ativo", true).Set("TipoVeiculo", tipo).Set("TipoRodado", 3).Set("TipoCarroceria", 2);
        v.Set("TipoPropriedadeVeiculo", 1).Set("Placa", placa).Set("Renavam", "00998877665").Set("RNTC", "12345678");
        v.Set("CapacidadeKG", 27000).Set("UF", "SC");
        v.Make("ModeloVeicular")
            .Set("CodigoIntegracao", codigo)
            .Set("Descricao", "Carreta frigorífica")
            .Set("TipoModeloVeicular", modelo);
    };
    wire::Object& tracao = carga->Make("Veiculo");
    veiculo(tracao, 0, "ABC1D23", 3, "CF3");
    veiculo(tracao.Append("Reboques"), 1, "XYZ9A87", 3, "CF3");
    carga->Make("ModeloVeicular").Set("CodigoIntegracao", "CF3");
    carga->Set("FecharCargaAutomaticamente", true);
    return carga;
}

QString EsperadoAdicionarCarga()
{
    const QString destinatario =
        E("Destinatario", WC,
          E("CPFCNPJ", EP, "11444777000161") + E("ClienteExterior", EP, "false") + E("CodigoAtividade", EP, "3") +
              Endereco(EP, "Chapecó", 4204202, "Efapi", "89809000", "254000123", "Rua Cuiabá", "120") +
              E("NumeroCartaoCIOT", EP, "0") + E("RGIE", EP, "254000123") +
              E("RazaoSocial", EP, "Mercado Bom Preço &amp; Filhos") + E("TipoPessoa", EP, "Juridica"));
    QString produtos;
    for (const Item& item : Itens)
        produtos +=
            E("Produto", "",
              E("Altura", ED, "0") + E("CodigoGrupoProduto", ED, "10") + E("CodigoProduto", ED, item.codigo) +
                  E("DescricaoGrupoProduto", ED, "Bovinos") + E("DescricaoProduto", ED, item.descricao) +
                  E("Largura", ED, "0") + E("MetroCubito", ED, "0") + E("PesoLiquidoUnitario", ED, "1") +
                  E("PesoUnitario", ED, "1.02") + E("ProdutoLotes", ED, "") + E("Quantidade", ED, item.quantidade) +
                  E("UnidadeMedida", ED, "KG") + E("ValorUnitario", ED, item.unitario));
    const QString remetente = E(
        "Remetente", WC,
        E("AtualizarEnderecoPessoa", EP, "true") + E("CPFCNPJ", EP, "33000167000101") + E("CodigoAtividade", EP, "2") +
            Endereco(EP, "Concórdia", 4204301, "Centro", "89700000", "251999888", "Av. Independência", "1500") +
            E("NomeFantasia", EP, "Frigo Exemplo") + E("NumeroCartaoCIOT", EP, "0") + E("RGIE", EP, "251999888") +
            E("RazaoSocial", EP, "Frigorífico Exemplo S.A.") + E("TipoPessoa", EP, "Juridica"));
    const QString transportadora =
        E("TransportadoraEmitente", WC,
          E("CNPJ", EP, "07526557000100") +
              Endereco(EP, "Xanxerê", 4219507, "Industrial", "89820000", "255111222", "Rod. BR-282", "s/n") +
              E("LiberacaoParaPagamentoAutomatico", EP, "true") + E("NomeFantasia", EP, "TransOeste") +
              E("RNTRC", EP, "12345678") + E("RazaoSocial", EP, "TransOeste Logística Ltda"));
    // The trailer list lies in the vehicle's namespace, and so do its items and their elements.
    const auto veiculo = [](const QString& ns, const QString& tipo, const QString& placa, const QString& reboques) {
        return E("Ativo", ns, "true") + E("CapacidadeKG", ns, "27000") +
               E("ModeloVeicular", ns,
                 E("CodigoIntegracao", EC, "CF3") + E("Descricao", EC, "Carreta frigorífica") +
                     E("TipoModeloVeicular", EC, "Reboque")) +
               E("Placa", ns, placa) + E("RNTC", ns, "12345678") + reboques + E("Renavam", ns, "00998877665") +
               E("TipoCarroceria", ns, "FechadaBau") + E("TipoPropriedadeVeiculo", ns, "Terceiros") +
               E("TipoRodado", ns, "CavaloMecanico") + E("TipoVeiculo", ns, tipo) + E("UF", ns, "SC");
    };
    const QString reboques = E("Reboques", EV, E("Veiculo", "", veiculo("", "Reboque", "XYZ9A87", "")));
    const QString tracao = E("Veiculo", WC, veiculo(EV, "Tracao", "ABC1D23", reboques));
    const QString carga =
        destinatario + E("Distancia", WC, "185") + E("FecharCargaAutomaticamente", WC, "true") +
        E("Filial", WC, E("CodigoIntegracao", EF, "7")) + E("ModeloVeicular", WC, E("CodigoIntegracao", EC, "CF3")) +
        E("Motoristas", WC, E("Motorista", "", E("CPF", EC, "52998224725"))) + E("NumeroCarga", WC, "5120") +
        E("NumeroPedidoEmbarcador", WC, "88001") + E("OrdemEntrega", WC, "2") + E("PesoBruto", WC, "512.3") +
        E("PesoLiquido", WC, "500") + E("Produtos", WC, produtos) + remetente +
        E("TipoCargaEmbarcador", WC, E("CodigoIntegracao", EC, "2") + E("Descricao", EC, "CONGELADO")) +
        E("TipoOperacao", WC, E("CodigoIntegracao", EC, "VENDA") + E("Descricao", EC, "Venda de mercadoria")) +
        E("TipoPagamento", WC, "Pago") + E("TipoTomador", WC, "Remetente") + transportadora + tracao;
    return Envelope(E("AdicionarCarga", T, E("cargaIntegracao", "", carga)));
}

class Cargas : public testing::Test {
protected:
    void SetUp() override
    {
        TrustPeers();
        RegisterICargas();
        for (const auto& [key, value] : plataforma.Configuracao())
            WriteSetting("PlataformaFrete", key, value);
    }

    /// The one request that the service received, checked as the platform checks it, and its body.
    QString Recebido(const QString& operacao)
    {
        const std::vector<PeerRequest> pedidos = plataforma.Peer().Requests();
        EXPECT_EQ(pedidos.size(), 1u);
        if (pedidos.empty())
            return {};
        const PeerRequest& pedido = pedidos.back();
        EXPECT_EQ(pedido.verb, "POST");
        EXPECT_EQ(pedido.path, PlataformaFreteLocal::CaminhoCargas);
        EXPECT_EQ(pedido.headers.Value("Content-Type"), "text/xml; charset=utf-8");
        EXPECT_EQ(pedido.headers.Value("SOAPAction"), "\"http://tempuri.org/ICargas/" + operacao + '"');
        return pedido.Text();
    }

    PlataformaFreteLocal plataforma;
};

TEST_F(Cargas, SendsALoadAsTheFreightScreenFillsIt)
{
    const ICargas cargas = GetICargas(false, plataforma.UrlCargas());
    const auto carga = CargaDaNota();

    const auto retorno = cargas.AdicionarCarga(*carga);

    EXPECT_EQ(Canonical(Recebido("AdicionarCarga")), Canonical(EsperadoAdicionarCarga()));
    EXPECT_EQ(retorno->Integer("CodigoMensagem"), 200);
    const wire::Object* protocolos = retorno->Child("Objeto");
    ASSERT_TRUE(protocolos);
    EXPECT_EQ(protocolos->Integer("protocoloIntegracaoCarga"), plataforma.Cargas().at(0).protocoloCarga);
    EXPECT_EQ(protocolos->Integer("protocoloIntegracaoPedido"), plataforma.Cargas().at(0).protocolosPedido.at(0));
    // A nil contract stores nothing.
    EXPECT_FALSE(protocolos->Stored("Remetente"));
}

TEST_F(Cargas, FollowsAndCancelsALoadAsTheFreightScreenDoes)
{
    const auto adicionada = GetICargas(false, plataforma.UrlCargas()).AdicionarCarga(*CargaDaNota());
    const qint64 protocolo = adicionada->Child("Objeto")->Integer("protocoloIntegracaoCarga");
    const ICargas cargas = GetICargas(false);
    const auto judged = [&](const QString& operacao, const QString& corpo) {
        const std::vector<PeerRequest> pedidos = plataforma.Peer().Requests();
        EXPECT_EQ(pedidos.back().headers.Value("SOAPAction"), "\"http://tempuri.org/ICargas/" + operacao + '"');
        EXPECT_EQ(Canonical(pedidos.back().Text()), Canonical(Envelope(E(operacao, T, corpo))));
    };

    auto consulta = wire::Object::New("WebService.Carga.Protocolos");
    consulta->Set("protocoloIntegracaoCarga", protocolo);
    const auto situacao = cargas.BuscarSituacaoCarga(*consulta);
    judged("BuscarSituacaoCarga", E("protocolo", "", E("protocoloIntegracaoCarga", WC, QString::number(protocolo))));
    ASSERT_EQ(situacao->Items("Objeto").size(), 1u);
    EXPECT_EQ(situacao->Items("Objeto")[0].AsObject()->Name("SituacaoCarga"), "AgNFe");

    const auto pedido = cargas.SolicitarCancelamentoDaCarga(int(protocolo), "Carga duplicada", "GERENTE");
    judged("SolicitarCancelamentoDaCarga", E("protocoloIntegracaoCarga", "", QString::number(protocolo)) +
                                               E("motivoDoCancelamento", "", "Carga duplicada") +
                                               E("usuarioERPSolicitouCancelamento", "", "GERENTE"));
    EXPECT_EQ(pedido->Integer("CodigoMensagem"), 200);
    EXPECT_EQ(pedido->Name("Objeto"), "Cancelada");

    const auto detalhes = cargas.ConsultarDetalhesCancelamentoDaCarga(int(protocolo));
    judged("ConsultarDetalhesCancelamentoDaCarga", E("protocoloIntegracaoCarga", "", QString::number(protocolo)));
    const wire::Object* cancelamento = detalhes->Child("Objeto");
    ASSERT_TRUE(cancelamento);
    EXPECT_EQ(cancelamento->Contract().key, "WebService.Carga.CargaCancelamento");
    EXPECT_EQ(cancelamento->String("DataCancelamento"), plataforma.Cargas().at(0).dataCancelamento);
    EXPECT_EQ(cancelamento->String("UsuarioERP"), "GERENTE");
    EXPECT_EQ(cancelamento->String("MotivoCancelamento"), "Carga duplicada");
    EXPECT_EQ(cancelamento->Name("SituacaoCancelamento"), "Cancelada");
    EXPECT_TRUE(cancelamento->Stored("MotivoRejeicaoCancelamento"));
    EXPECT_EQ(cancelamento->String("MotivoRejeicaoCancelamento"), "");
}

TEST_F(Cargas, BindsToTheDefaultAddressOrToTheServiceDescription)
{
    EXPECT_EQ(GetICargas(false).Proxy().Url, plataforma.UrlCargas());

    auto proxy = std::make_shared<wire::Client>();
    proxy->Url = "https://elsewhere.invalid/";
    const ICargas descrita = GetICargas(true, {}, proxy);
    EXPECT_EQ(proxy->WsdlLocation, plataforma.UrlCargas() + "?wsdl");
    EXPECT_EQ(proxy->Service, "Cargas");
    EXPECT_EQ(proxy->Port, "BasicHttpBinding_ICargas");

    // The address and the action come from the description.
    const auto retorno = descrita.BuscarSituacaoCarga(*wire::Object::New("WebService.Carga.Protocolos"));
    EXPECT_EQ(retorno->Integer("CodigoMensagem"), 300);
    EXPECT_EQ(plataforma.Peer().Requests().back().headers.Value("SOAPAction"),
              "\"http://tempuri.org/ICargas/BuscarSituacaoCarga\"");

    plataforma.Peer().On("GET", PlataformaFreteLocal::CaminhoCargas,
                         PeerReply{"<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\"/>", 200, "text/xml"});
    EXPECT_ERROR(
        GetICargas(true).BuscarCargasPorTransportador(),
        "Unable to retrieve the URL endpoint for Service/Port 'Cargas'/'BasicHttpBinding_ICargas' from WSDL '" +
            plataforma.UrlCargas() + "?wsdl'");
}

TEST_F(Cargas, AnUnsetHostIsReportedRatherThanGuessed)
{
    WriteSetting("PlataformaFrete", "Host", "");
    EXPECT_ERROR(GetICargas(false), "O endereço da plataforma de frete não foi configurado.");
}

} // namespace
