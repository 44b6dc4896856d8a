// The cargo service's called operations, judged against requests written by hand from the service's tables and
// compared as canonical XML by xmllint.
#include "services/cargo/Cargas.h"
#include "services/cargo/Contratos.h"
#include "services/cargo/tests/Plataforma.h"

namespace {

using namespace plataforma;

// Expected XML of an address. Only the outer element takes the caller's namespace; the address
// fields lie in EL and the city's in OV, whichever party owns the address.
QString Endereco(const QString& ns, const QString& cidade, int ibge, const QString& bairro, const QString& cep,
                 const QString& ie, const QString& rua, const QString& numero)
{
    return E("Endereco", ns,
             E("Bairro", EL, bairro) + E("CEP", EL, cep) +
                 E("Cidade", EL, E("Descricao", OV, cidade) + E("IBGE", OV, QString::number(ibge))) +
                 E("InscricaoEstadual", EL, ie) + E("Logradouro", EL, rua) + E("Numero", EL, numero));
}

// Takes the arguments of Endereco in the same order, without the namespace, so that a call here
// and its expected counterpart can be compared side by side. The view is const, yet its setters
// write to the object behind it.
void FillEndereco(const cargas::Endereco& endereco, const QString& cidade, int ibge, const QString& bairro,
                  const QString& cep, const QString& ie, const QString& rua, const QString& numero)
{
    endereco.Make_Cidade().Set_Descricao(cidade).Set_IBGE(ibge);
    endereco.Set_Bairro(bairro).Set_CEP(cep).Set_InscricaoEstadual(ie).Set_Logradouro(rua).Set_Numero(numero);
}

// Numbers are kept as text because one string serves both as the value set and as the text
// expected in the request. They must therefore be spelt as the writer emits them.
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
    auto objeto = cargas::CargaIntegracao::New();
    // A view over the object, which objeto keeps owning; the views made below write into it and
    // are gone once it is returned.
    const cargas::CargaIntegracao carga(*objeto);
    const cargas::Pessoa destinatario = carga.Make_Destinatario();
    FillEndereco(destinatario.Make_Endereco(), "Chapecó", 4204202, "Efapi", "89809000", "254000123", "Rua Cuiabá",
                 "120");
    destinatario.Set_CPFCNPJ("11444777000161").Set_CodigoAtividade(3).Set_NumeroCartaoCIOT("0");
    // The ampersand has to arrive escaped, and the expected text spells it &amp; by hand.
    destinatario.Set_RGIE("254000123").Set_RazaoSocial("Mercado Bom Preço & Filhos");
    // A false that is set is still sent. The sender below leaves ClienteExterior unset, and its
    // expected XML has no such element.
    destinatario.Set_TipoPessoa("Juridica").Set_ClienteExterior(false);

    // Fields are filled in the screen's order, not the contract's. Distancia is set well after
    // Filial here but expected before it, so the request's order cannot come from the order of the
    // setters.
    carga.Make_Filial().Set_CodigoIntegracao("7");
    carga.Add_Motoristas().Set_CPF("52998224725");
    carga.Set_NumeroCarga("5120").Set_NumeroPedidoEmbarcador("88001");
    // One weight is given as text and the other as a double; 500.0 is expected as 500, without a
    // fraction.
    carga.Set_PesoBruto("512.3").Set_PesoLiquido(500.0);
    carga.Set_TipoPagamento("Pago").Set_TipoTomador("Remetente");

    const cargas::Pessoa remetente = carga.Make_Remetente();
    FillEndereco(remetente.Make_Endereco(), "Concórdia", 4204301, "Centro", "89700000", "251999888",
                 "Av. Independência", "1500");
    remetente.Set_AtualizarEnderecoPessoa(true).Set_CPFCNPJ("33000167000101").Set_CodigoAtividade(2);
    remetente.Set_NumeroCartaoCIOT("0").Set_RGIE("251999888").Set_RazaoSocial("Frigorífico Exemplo S.A.");
    remetente.Set_NomeFantasia("Frigo Exemplo").Set_TipoPessoa("Juridica");

    carga.Set_OrdemEntrega(2).Set_Distancia(185.0);
    for (const Item& item : Itens) {
        const cargas::Produto produto = carga.Add_Produtos();
        produto.Set_CodigoProduto(item.codigo).Set_DescricaoProduto(item.descricao);
        produto.Set_CodigoGrupoProduto("10").Set_DescricaoGrupoProduto("Bovinos");
        // Zeros that are set must travel as elements holding 0, not be left out.
        produto.Set_Altura(0.0).Set_Largura(0.0).Set_MetroCubito(0.0);
        produto.Set_PesoLiquidoUnitario(1.0).Set_PesoUnitario(1.02);
        produto.Set_Quantidade(QString(item.quantidade)).Set_UnidadeMedida("KG");
        // An empty list that is set is expected as an empty ProdutoLotes element.
        produto.Set_ValorUnitario(QString(item.unitario)).Set_ProdutoLotes({});
    }
    carga.Make_TipoOperacao().Set_CodigoIntegracao("VENDA").Set_Descricao("Venda de mercadoria");
    carga.Make_TipoCargaEmbarcador().Set_CodigoIntegracao("2").Set_Descricao("CONGELADO");

    const cargas::Empresa transportadora = carga.Make_TransportadoraEmitente();
    FillEndereco(transportadora.Make_Endereco(), "Xanxerê", 4219507, "Industrial", "89820000", "255111222",
                 "Rod. BR-282", "s/n");
    transportadora.Set_CNPJ("07526557000100").Set_LiberacaoParaPagamentoAutomatico(true);
    transportadora.Set_NomeFantasia("TransOeste").Set_RNTRC("12345678");
    transportadora.Set_RazaoSocial("TransOeste Logística Ltda");

    // The vehicle enumerations are given by position, as the fleet's codes are.
    const auto veiculo = [](const cargas::Veiculo& v, int tipo, const char* placa) {
        // With the expected names, the positions read: vehicle type 0 is Tracao and 1 is Reboque,
        // wheel type 3 is CavaloMecanico, body type 2 is FechadaBau, ownership 1 is Terceiros and
        // model type 3 is Reboque.
        v.Set_Ativo(true).Set_TipoVeiculo(tipo).Set_TipoRodado(3).Set_TipoCarroceria(2);
        v.Set_TipoPropriedadeVeiculo(1).Set_Placa(placa).Set_Renavam("00998877665").Set_RNTC("12345678");
        v.Set_CapacidadeKG(27000).Set_UF("SC");
        v.Make_ModeloVeicular()
            .Set_CodigoIntegracao("CF3")
            .Set_Descricao("Carreta frigorífica")
            .Set_TipoModeloVeicular(3);
    };
    const cargas::Veiculo tracao = carga.Make_Veiculo();
    veiculo(tracao, 0, "ABC1D23");
    // The trailer is a vehicle of the same contract nested in the first, so one lambda fills both.
    // It gets no trailers of its own.
    veiculo(tracao.Add_Reboques(), 1, "XYZ9A87");
    // The load has its own model beside the vehicle's, and only its code is set, so a single child
    // is expected.
    carga.Make_ModeloVeicular().Set_CodigoIntegracao("CF3");
    carga.Set_FecharCargaAutomaticamente(true);
    return objeto;
}

// Writes out by hand the request that CargaDaNota must produce; a value changed there has to
// change here too. Elements of a contract stand in ordinal order of their names, capitals before
// small letters, so CPFCNPJ precedes ClienteExterior and RGIE precedes RazaoSocial. Fields never
// set do not appear.
QString EsperadoAdicionarCarga()
{
    // The party's own element belongs to the load's namespace, WC, while its fields belong to that
    // of the party contract, EP.
    const QString destinatario =
        E("Destinatario", WC,
          E("CPFCNPJ", EP, "11444777000161") + E("ClienteExterior", EP, "false") + E("CodigoAtividade", EP, "3") +
              Endereco(EP, "Chapecó", 4204202, "Efapi", "89809000", "254000123", "Rua Cuiabá", "120") +
              E("NumeroCartaoCIOT", EP, "0") + E("RGIE", EP, "254000123") +
              E("RazaoSocial", EP, "Mercado Bom Preço &amp; Filhos") + E("TipoPessoa", EP, "Juridica"));
    QString produtos;
    // Produto is given no namespace of its own, while its fields are placed in ED. The order of
    // Itens is also the order expected in the list.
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
        // The caller chooses the namespace of the vehicle's fields, but the model's fields are in
        // EC for tractor and trailer alike. The trailers come in ready-made, to sit between RNTC
        // and Renavam.
        return E("Ativo", ns, "true") + E("CapacidadeKG", ns, "27000") +
               E("ModeloVeicular", ns,
                 E("CodigoIntegracao", EC, "CF3") + E("Descricao", EC, "Carreta frigorífica") +
                     E("TipoModeloVeicular", EC, "Reboque")) +
               E("Placa", ns, placa) + E("RNTC", ns, "12345678") + reboques + E("Renavam", ns, "00998877665") +
               E("TipoCarroceria", ns, "FechadaBau") + E("TipoPropriedadeVeiculo", ns, "Terceiros") +
               E("TipoRodado", ns, "CavaloMecanico") + E("TipoVeiculo", ns, tipo) + E("UF", ns, "SC");
    };
    // Built from the inside out: the trailer first, with an empty string for its own trailers so
    // that no Reboques element appears in it, then the list, then the tractor around it.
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
    // The operation's element wraps a single parameter, named as the service names it rather than
    // after its contract.
    return Envelope(E("AdicionarCarga", T, E("cargaIntegracao", "", carga)));
}

class Cargas : public Servicos {
protected:
    void SetUp() override
    {
        // The base fixture is set up first. Registration runs again before each test, so
        // RegisterICargas has to bear repeated calls in one process.
        Servicos::SetUp();
        RegisterICargas();
    }

    /// The one request that the service received, and its body.
    QString Recebido(const QString& operacao)
    {
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // function that returns a value. A wrong count is reported and the body is still fetched.
        EXPECT_EQ(plataforma.Peer().Requests().size(), 1u);
        return Servicos::Recebido(PlataformaFreteLocal::CaminhoCargas, "ICargas", operacao);
    }
};

TEST_F(Cargas, SendsALoadAsTheFreightScreenFillsIt)
{
    const ICargas cargas = GetICargas(false, plataforma.UrlCargas());
    const auto carga = CargaDaNota();

    const auto retorno = cargas.AdicionarCarga(cargas::CargaIntegracao(*carga));

    // The request is judged before the reply, and Recebido also fails the test if more than one
    // request was sent.
    EXPECT_EQ(Canonical(Recebido("AdicionarCarga")), Canonical(EsperadoAdicionarCarga()));
    // The view reads from retorno, which must stay alive as long as it is used.
    const cargas::Retorno envelope(retorno.get());
    EXPECT_EQ(envelope.Get_CodigoMensagem(), 200);
    const auto protocolos = envelope.Objeto<cargas::Protocolos>();
    // Fatal, because the reads below need a payload of this contract.
    ASSERT_TRUE(protocolos);
    // Compared with what the local platform stored for the load, so the numbers must have come
    // through the reply.
    EXPECT_EQ(protocolos.Get_protocoloIntegracaoCarga(), plataforma.Cargas().at(0).protocoloCarga);
    EXPECT_EQ(protocolos.Get_protocoloIntegracaoPedido(), plataforma.Cargas().at(0).protocolosPedido.at(0));
    // A nil contract stores nothing.
    EXPECT_FALSE(protocolos.Raw().Stored("Remetente"));
}

TEST_F(Cargas, FollowsAndCancelsALoadAsTheFreightScreenDoes)
{
    // Puts a load on the platform first; its protocol number, taken from the reply, drives the
    // calls that follow.
    const auto adicionada = GetICargas(false, plataforma.UrlCargas()).AdicionarCarga(*CargaDaNota());
    const qint64 protocolo = adicionada->Child("Objeto")->Integer("protocoloIntegracaoCarga");
    // No address is given this time, so the configured one is used.
    const ICargas cargas = GetICargas(false);
    // Looks at the latest request only, since the log already holds the AdicionarCarga call and
    // Recebido would reject the count. It must therefore run straight after the call it judges.
    const auto judged = [&](const QString& operacao, const QString& corpo) {
        const std::vector<PeerRequest> pedidos = plataforma.Peer().Requests();
        // The quotes are part of the header's value.
        EXPECT_EQ(pedidos.back().headers.Value("SOAPAction"), "\"http://tempuri.org/ICargas/" + operacao + '"');
        EXPECT_EQ(Canonical(pedidos.back().Text()), Canonical(Envelope(E(operacao, T, corpo))));
    };

    auto consulta = wire::Object::New("WebService.Carga.Protocolos");
    // Only one of the two numbers is set, so the expected parameter has a single child.
    consulta->Set("protocoloIntegracaoCarga", protocolo);
    const auto situacao = cargas.BuscarSituacaoCarga(*consulta);
    judged("BuscarSituacaoCarga", E("protocolo", "", E("protocoloIntegracaoCarga", WC, QString::number(protocolo))));
    const auto situacoes = cargas::Retorno(situacao.get()).Itens<cargas::CargaSituacao>();
    // Fatal, so that the first item is not read from an empty list.
    ASSERT_EQ(situacoes.size(), 1u);
    EXPECT_EQ(situacoes[0].Get_SituacaoCarga(), "AgNFe");

    // The protocol number is held in 64 bits but the operation takes an int, hence the cast. The
    // body is expected to carry the arguments in the order given here.
    const auto pedido = cargas.SolicitarCancelamentoDaCarga(int(protocolo), "Carga duplicada", "GERENTE");
    judged("SolicitarCancelamentoDaCarga", E("protocoloIntegracaoCarga", "", QString::number(protocolo)) +
                                               E("motivoDoCancelamento", "", "Carga duplicada") +
                                               E("usuarioERPSolicitouCancelamento", "", "GERENTE"));
    EXPECT_EQ(pedido->Integer("CodigoMensagem"), 200);
    // The payload of this reply is read as a name, not as a nested contract as in the other
    // replies.
    EXPECT_EQ(pedido->Name("Objeto"), "Cancelada");

    // Has to follow the cancellation, as the user and the reason checked below are the ones sent
    // with it.
    const auto detalhes = cargas.ConsultarDetalhesCancelamentoDaCarga(int(protocolo));
    judged("ConsultarDetalhesCancelamentoDaCarga", E("protocoloIntegracaoCarga", "", QString::number(protocolo)));
    // The view checks that the payload is the load-service contract of that name, not the cancellation service's.
    const auto cancelamento = cargas::Retorno(detalhes.get()).Objeto<cargas::CargaCancelamento>();
    ASSERT_TRUE(cancelamento);
    EXPECT_EQ(cancelamento.Get_DataCancelamento(), plataforma.Cargas().at(0).dataCancelamento);
    EXPECT_EQ(cancelamento.Get_UsuarioERP(), "GERENTE");
    EXPECT_EQ(cancelamento.Get_MotivoCancelamento(), "Carga duplicada");
    EXPECT_EQ(cancelamento.Get_SituacaoCancelamento(), "Cancelada");
    // An empty text counts as stored, unlike the nil Remetente in the test above: the element was
    // there and held nothing.
    EXPECT_TRUE(cancelamento.Stored_MotivoRejeicaoCancelamento());
    EXPECT_EQ(cancelamento.Get_MotivoRejeicaoCancelamento(), "");
}

TEST_F(Cargas, BindsToTheDefaultAddressOrToTheServiceDescription)
{
    // Without an address the client takes the one configured for the platform.
    EXPECT_EQ(GetICargas(false).Proxy().Url, plataforma.UrlCargas());

    // The test keeps a share of the client so that it can inspect what GetICargas sets on it.
    auto proxy = std::make_shared<wire::Client>();
    // A host under .invalid never resolves, so the call below can only get its answer if this
    // address is not the one used.
    proxy->Url = "https://elsewhere.invalid/";
    const ICargas descrita = GetICargas(true, {}, proxy);
    EXPECT_EQ(proxy->WsdlLocation, plataforma.UrlCargas() + "?wsdl");
    EXPECT_EQ(proxy->Service, "Cargas");
    EXPECT_EQ(proxy->Port, "BasicHttpBinding_ICargas");

    // The address and the action come from the description.
    const auto retorno = descrita.BuscarSituacaoCarga(*wire::Object::New("WebService.Carga.Protocolos"));
    // The request names no load, so the platform answers with code 300; what matters is that the
    // call reached it.
    EXPECT_EQ(retorno->Integer("CodigoMensagem"), 300);
    EXPECT_EQ(plataforma.Peer().Requests().back().headers.Value("SOAPAction"),
              "\"http://tempuri.org/ICargas/BuscarSituacaoCarga\"");

    // From here on the platform serves a description without any service or port. This must come
    // after the successful call above, which needs the real one.
    plataforma.Peer().On("GET", PlataformaFreteLocal::CaminhoCargas,
                         PeerReply{"<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\"/>", 200, "text/xml"});
    // Uses a new client, not the one that has already worked with the good description.
    EXPECT_ERROR(
        GetICargas(true).BuscarCargasPorTransportador(),
        "Unable to retrieve the URL endpoint for Service/Port 'Cargas'/'BasicHttpBinding_ICargas' from WSDL '" +
            plataforma.UrlCargas() + "?wsdl'");
}

TEST_F(Cargas, AnUnsetHostIsReportedRatherThanGuessed)
{
    // Blanks the host that the fixture otherwise provides. The error is expected from GetICargas
    // itself, before any operation is called.
    WriteSetting("PlataformaFrete", "Host", "");
    EXPECT_ERROR(GetICargas(false), "O endereço da plataforma de frete não foi configurado.");
}

TEST_F(Cargas, AnAbsentRequestTravelsAsNil)
{
    // A null argument still produces the parameter's element, marked nil, instead of leaving it
    // out. The text is searched as received, not in canonical form, so the prefix and the
    // self-closing tag must match exactly.
    GetICargas(false, plataforma.UrlCargas()).BuscarSituacaoCarga(nullptr);
    EXPECT_CONTAINS(Recebido("BuscarSituacaoCarga"),
                    "<BuscarSituacaoCarga xmlns=\"http://tempuri.org/\"><protocolo xsi:nil=\"true\"/>");
}

} // namespace
