// Transcribed from the service's tables by a script; change the tables, not this file.
#include "services/cargo/ICargas.h"

namespace {

// The parameter lists of the operations, stored as pairs of parameter name and declared type in
// the order the values are passed. The number in an array's name is the zero-based position of its
// operation in OperacoesCargas: P0 goes with row 0, GerarEncaixeRetira, and P100 with row 100,
// AtualizarPrevisaoEntrega. A row inserted in the middle therefore shifts the number of all the
// arrays after it. The arrays have static storage, so a row may refer to one for the whole run of
// the program.
constexpr wire::ParamDef P0[] = {{"carregamentoIntegracao", "WebService.Carregamento.EncaixeRetira.Carregamento"}};
// A "list of" prefix marks a parameter that carries several values yet fills one slot. P1, P30,
// P33, P37, P66, P91 and P95 have one, and the matching methods take that slot as a single
// wire::Arg.
constexpr wire::ParamDef P1[] = {{"postagensCorreios", "list of WebService.Carga.PostagemCorreios"}};
constexpr wire::ParamDef P2[] = {{"booking", "WebService.Carga.Booking"}};
constexpr wire::ParamDef P3[] = {{"cargaIntegracaoPreCalculo", "WebService.Carga.CargaPreCalculoFrete"}};
constexpr wire::ParamDef P4[] = {{"rotaFrete", "WebService.Carga.CargaRotaFrete"}};
constexpr wire::ParamDef P5[] = {{"integracaoValePedagio", "WebService.Carga.ValePedagio"}};
constexpr wire::ParamDef P6[] = {{"dadosTransporte", "WebService.Carga.DadosTransporte"}};
constexpr wire::ParamDef P7[] = {{"embarqueContainer", "WebService.Carga.EmbarqueContainer"}};
// The full dotted name identifies the type, not its last word. P0 also ends in Carregamento but
// sits under WebService.Carregamento.EncaixeRetira, so the two rows declare different types for
// their argument.
constexpr wire::ParamDef P8[] = {{"carregamento", "Embarcador.Carga.Carregamento"}};
constexpr wire::ParamDef P9[] = {{"ajusteDatasPedido", "WebService.Carga.AjusteDatasPedido"}};
constexpr wire::ParamDef P10[] = {{"retornoBooking", "WebService.Carga.RetornoBooking"}};
constexpr wire::ParamDef P11[] = {{"documentoTransporte", "WebService.Rest.DocumentoTransporte"}};
constexpr wire::ParamDef P12[] = {{"cargaIntegracaoCompleta", "WebService.Carga.CargaIntegracaoCompleta"}};
constexpr wire::ParamDef P13[] = {{"envioCancelamentoCarga", "WebService.CargaCancelamento.EnvioCancelamentoCarga"}};
constexpr wire::ParamDef P14[] = {{"cargaDocumentos", "WebService.Carga.CargaDocumentos"}};
// The name protocolo does not settle the type. Here it is a WebService.Carga.Protocolos object,
// which the method takes as wire::Arg, while P16, P21 or P64 declare it as int and their methods
// take a plain int. Look up the array before copying a call from one operation to another.
constexpr wire::ParamDef P15[] = {{"protocolo", "WebService.Carga.Protocolos"}};
// Entry order matters once there is more than one: InformarSeparacaoMercadoria lists its values in
// exactly this order. The declared types also fix the C++ ones, with int staying int, boolean
// becoming bool and string becoming const QString&.
constexpr wire::ParamDef P16[] = {
    {"protocolo", "int"}, {"percentualSeparacao", "int"}, {"separacaoMercadoriaConfirmada", "boolean"}};
constexpr wire::ParamDef P17[] = {{"viagem", "Embarcador.Carga.Viagem"}};
constexpr wire::ParamDef P18[] = {{"novaQuantidade", "int"}, {"numeroBooking", "string"}};
// P20 follows P18 because row 19, BuscarCargasPorTransportador, takes no input. C++ has no arrays
// of length zero, so such a row holds {} in place of an array. Numbers 36, 77 and 92 are absent
// for the same reason, and closing these gaps would break the match between array number and row
// position.
constexpr wire::ParamDef P20[] = {{"naoRetornarCargasComplementares", "boolean"}};
constexpr wire::ParamDef P21[] = {{"protocolo", "int"}};
// Upper and lower case in parameter names varies between operations, as with
// ObservacaoEncerramento here and Agrupador in P29. The C++ parameter has the same spelling as the
// string, which makes the two easy to compare.
constexpr wire::ParamDef P22[] = {{"protocoloIntegracaoCarga", "int"}, {"ObservacaoEncerramento", "string"}};
// The inicio and limite pair recurs in P24, P25, P40, P42, P51, P61, P62, P85 and P86 with
// identical content. Since each row has its own copy, a parameter added to one of these operations
// leaves the others as they are.
constexpr wire::ParamDef P23[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P24[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P25[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P26[] = {{"numeroCarga", "string"}};
constexpr wire::ParamDef P27[] = {
    {"dadosIntegracao", "WebService.Carga.CargaIntegracao"}, {"protocoloCarga", "int"}, {"protocoloPedido", "int"}};
constexpr wire::ParamDef P28[] = {{"cargaIntegracao", "WebService.Carga.CargaIntegracao"}};
constexpr wire::ParamDef P29[] = {{"Agrupador", "WebService.Carga.Agrupamento.Agrupador"}};
constexpr wire::ParamDef P30[] = {{"ProtocoloCargas", "list of int"}};
// P31, P34 and P81 put protocolo last, whereas P32, P33 and P43 put it first. The methods follow
// the order of their array, and both values are wire::Arg, so a swapped pair still compiles.
constexpr wire::ParamDef P31[] = {{"cargaIntegracao", "WebService.Carga.CargaIntegracao"},
                                  {"protocolo", "WebService.Carga.Protocolos"}};
constexpr wire::ParamDef P32[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                  {"valorFrete", "Embarcador.Frete.FreteValor"}};
constexpr wire::ParamDef P33[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                  {"etapas", "list of WebService.GestaoPatio.AtualizacaoStatusEtapa"}};
constexpr wire::ParamDef P34[] = {{"cargaAtualizacaoRolagem", "WebService.Carga.CargaAtualizacaoRolagem"},
                                  {"protocolo", "WebService.Carga.Protocolos"}};
constexpr wire::ParamDef P35[] = {{"protocolo", "WebService.Carga.Protocolos"}};
constexpr wire::ParamDef P37[] = {{"ListaProtocoloCarga", "list of int"}};
constexpr wire::ParamDef P38[] = {{"protocolo", "WebService.Carga.Protocolos"}};
constexpr wire::ParamDef P39[] = {{"protocolo", "Embarcador.Documentos.Protocolos"}};
// Starts with the usual inicio and limite pair but adds two string entries, so
// BuscarCargasPendentesIntegracao passes four values where the other methods with that pair pass
// two.
constexpr wire::ParamDef P40[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P41[] = {{"inicio", "int"},
                                  {"limite", "int"},
                                  {"codigoIntegracaoTipoOperacao", "string"},
                                  {"codigoIntegracaoFilial", "string"}};
constexpr wire::ParamDef P42[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P43[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                  {"cargaIntegracao", "WebService.Carga.CargaIntegracao"}};
constexpr wire::ParamDef P44[] = {{"protocoloOriginal", "WebService.Carga.Protocolos"},
                                  {"protocoloFinal", "WebService.Carga.Protocolos"}};
constexpr wire::ParamDef P45[] = {{"protocolo", "WebService.Carga.Protocolos"}};
constexpr wire::ParamDef P46[] = {{"protocolo", "WebService.Carga.Protocolos"}};
constexpr wire::ParamDef P47[] = {{"protocoloIntegracaoCarga", "int"}};
// The first five entries are the same as in P49 and P50, and the lists part from index 5 on. An
// enumeration and a decimal have no plain C++ type in these signatures, so forma and
// novoValorMercadoria are taken as wire::Arg.
constexpr wire::ParamDef P48[] = {
    {"protocoloIntegracaoCarga", "int"}, {"codigoBooking", "int"},
    {"numeroBooking", "string"},         {"codigoOrdemServico", "int"},
    {"numeroOrgemServico", "string"},    {"forma", "Zuzarez.Enumeradores.FormaAverbacaoCTE"},
    {"novoValorMercadoria", "decimal"}};
constexpr wire::ParamDef P49[] = {{"protocoloIntegracaoCarga", "int"},
                                  {"codigoBooking", "int"},
                                  {"numeroBooking", "string"},
                                  {"codigoOrdemServico", "int"},
                                  {"numeroOrgemServico", "string"}};
constexpr wire::ParamDef P50[] = {{"protocoloIntegracaoCarga", "int"}, {"codigoBooking", "int"},
                                  {"numeroBooking", "string"},         {"codigoOrdemServico", "int"},
                                  {"numeroOrgemServico", "string"},    {"chaveCTe", "string"}};
constexpr wire::ParamDef P51[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P52[] = {{"protocoloIntegracaoCarga", "int"}};
constexpr wire::ParamDef P53[] = {{"protocoloIntegracaoCarga", "int"},
                                  {"motivoDoCancelamento", "string"},
                                  {"usuarioERPSolicitouCancelamento", "string"}};
// Has the same content as P53, so the two cancellation requests for a carga differ in their
// operation name alone. A change to one list does not carry over to the other.
constexpr wire::ParamDef P54[] = {{"protocoloIntegracaoCarga", "int"},
                                  {"motivoDoCancelamento", "string"},
                                  {"usuarioERPSolicitouCancelamento", "string"}};
constexpr wire::ParamDef P55[] = {{"protocoloIntegracaoPedido", "int"}, {"motivoDoCancelamento", "string"}};
constexpr wire::ParamDef P56[] = {{"protocoloIntegracaoCarga", "int"}};
constexpr wire::ParamDef P57[] = {{"protocoloIntegracaoCarga", "int"}};
constexpr wire::ParamDef P58[] = {{"protocolo", "WebService.Carga.Protocolos"}};
constexpr wire::ParamDef P59[] = {{"codigosIntegracao", "WebService.Carga.CodigosIntegracao"}};
constexpr wire::ParamDef P60[] = {{"codigosIntegracao", "WebService.Carga.CodigosIntegracao"}};
constexpr wire::ParamDef P61[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P62[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P63[] = {{"protocoloPreCarga", "int"}};
constexpr wire::ParamDef P64[] = {{"protocolo", "int"}};
constexpr wire::ParamDef P65[] = {{"protocolo", "int"}};
constexpr wire::ParamDef P66[] = {{"protocolos", "list of WebService.Carga.Protocolos"}};
constexpr wire::ParamDef P67[] = {{"protocolo", "int"}};
constexpr wire::ParamDef P68[] = {{"protocolo", "int"}};
constexpr wire::ParamDef P69[] = {{"protocoloIntegracaoCarga", "int"}};
constexpr wire::ParamDef P70[] = {{"protocoloIntegracaoCarga", "int"}, {"emails", "string"}};
constexpr wire::ParamDef P71[] = {{"protocolo", "int"}};
constexpr wire::ParamDef P72[] = {{"protocolo", "int"}};
constexpr wire::ParamDef P73[] = {{"protocoloCarga", "int"}, {"numeroCarga", "string"}};
constexpr wire::ParamDef P74[] = {{"protocoloCarga", "int"}, {"numeroCarga", "string"}};
constexpr wire::ParamDef P75[] = {{"protocoloPedido", "int"}};
constexpr wire::ParamDef P76[] = {{"protocoloCarga", "int"}, {"dataHora", "string"}};
constexpr wire::ParamDef P78[] = {{"protocolo", "int"}};
constexpr wire::ParamDef P79[] = {{"protocoloCarga", "int"}};
constexpr wire::ParamDef P80[] = {{"alteracaoPedido", "WebService.Pedido.AlteracaoPedido"}};
constexpr wire::ParamDef P81[] = {{"modeloVeicular", "Embarcador.Carga.ModeloVeicular"},
                                  {"protocolo", "WebService.Carga.Protocolos"}};
constexpr wire::ParamDef P82[] = {{"protocoloCarga", "int"}};
constexpr wire::ParamDef P83[] = {{"protocoloCarga", "int"}};
constexpr wire::ParamDef P84[] = {{"protocoloCarga", "int"}};
constexpr wire::ParamDef P85[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P86[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P87[] = {
    {"codigoIntegracao", "string"}, {"descricao", "string"}, {"faixaInicial", "decimal"}, {"faixaFinal", "decimal"}};
constexpr wire::ParamDef P88[] = {
    {"codigoIntegracao", "string"}, {"descricao", "string"}, {"faixaInicial", "decimal"}, {"faixaFinal", "decimal"}};
// Dates and times are declared as string here and in P76, P98, P99 and P100. No format is recorded
// with them and the methods do not parse the text, so the caller has to supply it in the form the
// service expects.
constexpr wire::ParamDef P89[] = {{"dataHoraInicio", "string"}};
constexpr wire::ParamDef P90[] = {{"protocoloCarga", "int"}};
constexpr wire::ParamDef P91[] = {{"protocolosIntegracaoPedido", "list of int"}};
constexpr wire::ParamDef P93[] = {{"protocoloCarga", "int"}};
constexpr wire::ParamDef P94[] = {{"protocolo", "int"}};
constexpr wire::ParamDef P95[] = {{"pedidos", "list of WebService.Carga.Pedido"}};
constexpr wire::ParamDef P96[] = {{"protocoloCarga", "int"}};
constexpr wire::ParamDef P97[] = {{"produto", "Embarcador.Pedido.Produto"}};
constexpr wire::ParamDef P98[] = {{"chaveCTe", "string"}, {"dataInicioViagem", "string"}, {"nomeEmpurrador", "string"}};
constexpr wire::ParamDef P99[] = {{"chaveCTe", "string"}, {"dataFinalViagem", "string"}};
constexpr wire::ParamDef P100[] = {{"chaveCTe", "string"}, {"dataPrevisaoEntrega", "string"}};

} // namespace

// A row holds the operation name, its parameter list and the name of the declared return type. The
// bound comes from the initialisers, which give 101 rows, so adding a row needs no count to be
// updated. A const array at namespace scope has internal linkage unless an earlier declaration
// makes it extern; other source files can use the table just when such a declaration is visible at
// this point. Text that trails a type name, such as VQbIXuKl, belongs to the name and has to be
// kept character for character.
const wire::OperationDef OperacoesCargas[] = {
    {"GerarEncaixeRetira", P0, "ZUR.WebService.RetornoOfArrayOfProtocolosVQbIXuKl"},
    {"AtualizarPLPeObejtoPostalCorreios", P1, "ZUR.WebService.RetornoOfboolean"},
    {"RecebimentoBooking", P2, "ZUR.WebService.RetornoOfboolean"},
    {"SolicitarPreCalculoCarga", P3, "ZUR.WebService.RetornoOfboolean"},
    {"InformarRotaCarga", P4, "ZUR.WebService.RetornoOfboolean"},
    {"IntegrarValePedagioCarga", P5, "ZUR.WebService.RetornoOfboolean"},
    {"InformarDadosTransporteCarga", P6, "ZUR.WebService.RetornoOfboolean"},
    {"InformarEmbarqueContainer", P7, "ZUR.WebService.RetornoOfboolean"},
    {"GerarCarregamento", P8, "ZUR.WebService.RetornoOfint"},
    {"AjustarDatasPedido", P9, "ZUR.WebService.RetornoOfboolean"},
    {"CallbackIntegracaoBooking", P10, "ZUR.WebService.RetornoOfboolean"},
    {"SalvarDocumentoTransporte", P11, "ZUR.WebService.RetornoOfint"},
    {"AdicionarCargaCompleta", P12, "ZUR.WebService.RetornoOfint"},
    {"EnviarCancelamentoCarga", P13, "ZUR.WebService.RetornoOfboolean"},
    {"EnviarCargaDocumentos", P14, "ZUR.WebService.RetornoOfboolean"},
    {"ConfirmarFrete", P15, "ZUR.WebService.RetornoOfboolean"},
    {"InformarSeparacaoMercadoria", P16, "ZUR.WebService.RetornoOfboolean"},
    {"SalvarNavioViagemDirecao", P17, "ZUR.WebService.RetornoOfboolean"},
    {"AlterarQuantidadeContainerBooking", P18, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCargasPorTransportador", {}, "ZUR.WebService.RetornoOfArrayOfCargaVQbIXuKl"},
    {"BuscarCargasPorTransportadorV2", P20, "ZUR.WebService.RetornoOfArrayOfCargaVQbIXuKl"},
    {"ConfirmarIntegracaoCargaTransportador", P21, "ZUR.WebService.RetornoOfstring"},
    {"EncerrarCarga", P22, "ZUR.WebService.RetornoOfboolean"},
    {"BuscaTiposDeOperacao", P23, "ZUR.WebService.RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU"},
    {"BuscarModelosVeiculares", P24, "ZUR.WebService.RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU"},
    {"BuscarTiposDeCargaEmbarcador", P25, "ZUR.WebService.RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU"},
    {"ConsultarCargaAtivaPorNumero", P26, "ZUR.WebService.RetornoOfProtocolosVQbIXuKl"},
    {"AtualizarPedido", P27, "ZUR.WebService.RetornoOfboolean"},
    {"AdicionarCarga", P28, "ZUR.WebService.RetornoOfProtocolosVQbIXuKl"},
    {"AdicionarAgrupamentoDeCargas", P29, "ZUR.WebService.RetornoOfint"},
    {"AgruparCargas", P30, "ZUR.WebService.RetornoOfint"},
    {"AtualizarCarga", P31, "ZUR.WebService.RetornoOfboolean"},
    {"AtualizarValorFrete", P32, "ZUR.WebService.RetornoOfboolean"},
    {"AtualizarStatusPreCarga", P33, "ZUR.WebService.RetornoOfboolean"},
    {"AtualizarRolagemCarga", P34, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCarga", P35, "ZUR.WebService.RetornoOfArrayOfCargaIntegracaoVQbIXuKl"},
    {"BuscarCargasAgrupadasAguardandoIntegracao",
     {},
     "ZUR.WebService.RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl"},
    {"ConfirmarIntegracaoCargasAgrupadas", P37, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarSituacaoCarga", P38, "ZUR.WebService.RetornoOfArrayOfCargaSituacaoVQbIXuKl"},
    {"BuscarDocumentacao", P39, "ZUR.WebService.RetornoOfArrayOfDocumentacaooGuvdyq5"},
    {"BuscarDocumentacoesPendentesIntegracao", P40, "ZUR.WebService.RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU"},
    {"BuscarCargasPendentesIntegracao", P41, "ZUR.WebService.RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"},
    {"BuscarCargasRedespachoPendenteIntegracao", P42, "ZUR.WebService.RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"},
    {"AdicionarPedido", P43, "ZUR.WebService.RetornoOfProtocolosVQbIXuKl"},
    {"TransferirPedidoEntreCargas", P44, "ZUR.WebService.RetornoOfboolean"},
    {"RemoverPedido", P45, "ZUR.WebService.RetornoOfboolean"},
    {"ConfirmarIntegracaoCarga", P46, "ZUR.WebService.RetornoOfboolean"},
    {"FecharCarga", P47, "ZUR.WebService.RetornoOfboolean"},
    {"AverbarCarga", P48, "ZUR.WebService.RetornoOfboolean"},
    {"BloquearCancelamentoCarga", P49, "ZUR.WebService.RetornoOfboolean"},
    {"InformarSinitroAvariaCarga", P50, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", P51, "ZUR.WebService.RetornoOfPaginacaoOfint51p1vPsU"},
    {"ConfirmarRecebimentoCancelamentoCarga", P52, "ZUR.WebService.RetornoOfboolean"},
    {"SolicitarCancelamentoDaCarga", P53, "ZUR.WebService.RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
    {"SolicitarCancelamentoDosDocumentosDaCarga", P54,
     "ZUR.WebService.RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
    {"SolicitarCancelamentoDoPedido", P55, "ZUR.WebService.RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
    {"ConsultarDetalhesCancelamentoDaCarga", P56, "ZUR.WebService.RetornoOfCargaCancelamentoVQbIXuKl"},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", P57, "ZUR.WebService.RetornoOfCargaCancelamentoVQbIXuKl"},
    {"ConsultarRateioFreteProdutos", P58, "ZUR.WebService.RetornoOfArrayOfRateioFreteProdutoknUzgH84"},
    {"BuscarCargaPorCodigosIntegracao", P59, "ZUR.WebService.RetornoOfArrayOfCargaIntegracaoVQbIXuKl"},
    {"BuscarResumoCargaPorCodigosIntegracao", P60, "ZUR.WebService.RetornoOfCargapqvO6z3K"},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", P61,
     "ZUR.WebService.RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU"},
    {"BuscarCarregamentosPendentesIntegracao", P62, "ZUR.WebService.RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU"},
    {"BuscarPreCarga", P63, "ZUR.WebService.RetornoOfCarregamentoPreCargaYCIsJlsP"},
    {"ConfirmarIntegracaoCarregamento", P64, "ZUR.WebService.RetornoOfboolean"},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", P65, "ZUR.WebService.RetornoOfboolean"},
    {"VincularCargas", P66, "ZUR.WebService.RetornoOfboolean"},
    {"BloquearCargaFilaCarregamento", P67, "ZUR.WebService.RetornoOfboolean"},
    {"LiberarCargaFilaCarregamento", P68, "ZUR.WebService.RetornoOfboolean"},
    {"LiberarEmissaoSemNFe", P69, "ZUR.WebService.RetornoOfboolean"},
    {"SolicitarEnvioEmailDocumentosDaCarga", P70, "ZUR.WebService.RetornoOfboolean"},
    {"ConfirmarImpressaoCarga", P71, "ZUR.WebService.RetornoOfboolean"},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", P72, "ZUR.WebService.RetornoOfboolean"},
    {"AlterarNumeroCarga", P73, "ZUR.WebService.RetornoOfboolean"},
    {"RemoverOutrosNumerosCarga", P74, "ZUR.WebService.RetornoOfboolean"},
    {"ConsultarCargaPedido", P75, "ZUR.WebService.RetornoOfboolean"},
    {"InformarInicioViagemCarga", P76, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCargasCanceladasPorTransportador", {}, "ZUR.WebService.RetornoOfArrayOfCargaCancelamentog6I2ue_Sm"},
    {"ConfirmarIntegracaoCancelamentoTransportador", P78, "ZUR.WebService.RetornoOfstring"},
    {"BuscarDiarioBordo", P79, "ZUR.WebService.RetornoOfstring"},
    {"AlterarPedido", P80, "ZUR.WebService.RetornoOfboolean"},
    {"AtualizarModeloVeicularCarga", P81, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarReciboValePedagio", P82, "ZUR.WebService.RetornoOfstring"},
    {"BuscarListaReciboValePedagio", P83, "ZUR.WebService.RetornoOfArrayOfstringuHEDJ7Dj"},
    {"BuscarDocumentoCIOT", P84, "ZUR.WebService.RetornoOfstring"},
    {"ConsultarAlteracoesPedidosFinalizadas", P85,
     "ZUR.WebService.RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU"},
    {"BuscarCargasComCanhotosDigitalizados", P86, "ZUR.WebService.RetornoOfPaginacaoOfint51p1vPsU"},
    {"CriarFaixaTemperatura", P87, "ZUR.WebService.RetornoOfboolean"},
    {"AtualizarFaixaTemperatura", P88, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarEDINotfisCargas", P89, "ZUR.WebService.RetornoOfArrayOfEDINotfisYCIsJlsP"},
    {"BuscarAgrupamentoCarga", P90, "ZUR.WebService.RetornoOfAgrupamentoCargaYCIsJlsP"},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", P91, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCargaPedidoDestinado", {}, "ZUR.WebService.RetornoOfArrayOfCargaVQbIXuKl"},
    {"BuscarDetalhesValePedagio", P93, "ZUR.WebService.RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU"},
    {"ConfirmarIntegracaoCargaPedidoDestinado", P94, "ZUR.WebService.RetornoOfboolean"},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", P95, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCargaPorTransportador", P96, "ZUR.WebService.RetornoOfCargaVQbIXuKl"},
    {"SalvarProduto", P97, "ZUR.WebService.RetornoOfboolean"},
    {"IniciarViagem", P98, "ZUR.WebService.RetornoOfboolean"},
    {"FinalizarViagem", P99, "ZUR.WebService.RetornoOfboolean"},
    {"AtualizarPrevisaoEntrega", P100, "ZUR.WebService.RetornoOfboolean"},
};

// The pattern for the methods below: hand CallForObject the operation name and the values, then
// return its result untouched, so ownership of the object passes to the caller. No parameter names
// go along with the values, so their order in the braces must be the order of the operation's
// array, here P0. The values are not checked on the way. The const refers to the ICargas object
// and says nothing about what the operation changes at the service.
std::unique_ptr<wire::Object> ICargas::GerarEncaixeRetira(const wire::Arg& carregamentoIntegracao) const
{
    return CallForObject("GerarEncaixeRetira", {carregamentoIntegracao});
}

// The operation name is spelled alike in the table row, the method and the string below. The
// compiler compares the method with its declaration in the header but does not look inside the
// string, so altering the spelling there alone would build and yet no longer match the row.
std::unique_ptr<wire::Object> ICargas::AtualizarPLPeObejtoPostalCorreios(const wire::Arg& postagensCorreios) const
{
    return CallForObject("AtualizarPLPeObejtoPostalCorreios", {postagensCorreios});
}

std::unique_ptr<wire::Object> ICargas::RecebimentoBooking(const wire::Arg& booking) const
{
    return CallForObject("RecebimentoBooking", {booking});
}

std::unique_ptr<wire::Object> ICargas::SolicitarPreCalculoCarga(const wire::Arg& cargaIntegracaoPreCalculo) const
{
    return CallForObject("SolicitarPreCalculoCarga", {cargaIntegracaoPreCalculo});
}

std::unique_ptr<wire::Object> ICargas::InformarRotaCarga(const wire::Arg& rotaFrete) const
{
    return CallForObject("InformarRotaCarga", {rotaFrete});
}

std::unique_ptr<wire::Object> ICargas::IntegrarValePedagioCarga(const wire::Arg& integracaoValePedagio) const
{
    return CallForObject("IntegrarValePedagioCarga", {integracaoValePedagio});
}

std::unique_ptr<wire::Object> ICargas::InformarDadosTransporteCarga(const wire::Arg& dadosTransporte) const
{
    return CallForObject("InformarDadosTransporteCarga", {dadosTransporte});
}

std::unique_ptr<wire::Object> ICargas::InformarEmbarqueContainer(const wire::Arg& embarqueContainer) const
{
    return CallForObject("InformarEmbarqueContainer", {embarqueContainer});
}

// The row declares RetornoOfint, but the method has the same C++ return type as the others. The
// caller receives a wire::Object and has to read the number out of it; there is no int overload
// here.
std::unique_ptr<wire::Object> ICargas::GerarCarregamento(const wire::Arg& carregamento) const
{
    return CallForObject("GerarCarregamento", {carregamento});
}

std::unique_ptr<wire::Object> ICargas::AjustarDatasPedido(const wire::Arg& ajusteDatasPedido) const
{
    return CallForObject("AjustarDatasPedido", {ajusteDatasPedido});
}

std::unique_ptr<wire::Object> ICargas::CallbackIntegracaoBooking(const wire::Arg& retornoBooking) const
{
    return CallForObject("CallbackIntegracaoBooking", {retornoBooking});
}

std::unique_ptr<wire::Object> ICargas::SalvarDocumentoTransporte(const wire::Arg& documentoTransporte) const
{
    return CallForObject("SalvarDocumentoTransporte", {documentoTransporte});
}

// The declared result is RetornoOfint, while AdicionarCarga declares RetornoOfProtocolosVQbIXuKl.
// Code that reads the answer of one cannot simply be reused for the other, although both methods
// return a wire::Object pointer.
std::unique_ptr<wire::Object> ICargas::AdicionarCargaCompleta(const wire::Arg& cargaIntegracaoCompleta) const
{
    return CallForObject("AdicionarCargaCompleta", {cargaIntegracaoCompleta});
}

std::unique_ptr<wire::Object> ICargas::EnviarCancelamentoCarga(const wire::Arg& envioCancelamentoCarga) const
{
    return CallForObject("EnviarCancelamentoCarga", {envioCancelamentoCarga});
}

std::unique_ptr<wire::Object> ICargas::EnviarCargaDocumentos(const wire::Arg& cargaDocumentos) const
{
    return CallForObject("EnviarCargaDocumentos", {cargaDocumentos});
}

std::unique_ptr<wire::Object> ICargas::ConfirmarFrete(const wire::Arg& protocolo) const
{
    return CallForObject("ConfirmarFrete", {protocolo});
}

// The two ints stand side by side, so swapping them compiles. A call with (15, 80, true) sends
// {15, 80, true}, which P16 reads as protocolo 15, percentualSeparacao 80 and the flag set; (80,
// 15, true) would address protocolo 80 instead. The percentage is not limited to 0 to 100 at this
// point.
std::unique_ptr<wire::Object> ICargas::InformarSeparacaoMercadoria(int protocolo, int percentualSeparacao,
                                                                   bool separacaoMercadoriaConfirmada) const
{
    return CallForObject("InformarSeparacaoMercadoria",
                         {protocolo, percentualSeparacao, separacaoMercadoriaConfirmada});
}

std::unique_ptr<wire::Object> ICargas::SalvarNavioViagemDirecao(const wire::Arg& viagem) const
{
    return CallForObject("SalvarNavioViagemDirecao", {viagem});
}

// The quantity comes before the booking number, as in P18. Because one is an int and the other a
// QString, a caller that reverses them gets a compile error, unlike in the methods with two
// neighbouring ints.
std::unique_ptr<wire::Object> ICargas::AlterarQuantidadeContainerBooking(int novaQuantidade,
                                                                         const QString& numeroBooking) const
{
    return CallForObject("AlterarQuantidadeContainerBooking", {novaQuantidade, numeroBooking});
}

// The empty braces pass no values and correspond to the {} in row 19. They are still needed as the
// second argument of the call, and a parameter added to this operation would have to appear both
// there and in the table.
std::unique_ptr<wire::Object> ICargas::BuscarCargasPorTransportador() const
{
    return CallForObject("BuscarCargasPorTransportador", {});
}

// Declares the same return type as BuscarCargasPorTransportador, so one reader can handle both
// answers. The flag is worded as a negative, so check the sense before passing true.
std::unique_ptr<wire::Object> ICargas::BuscarCargasPorTransportadorV2(bool naoRetornarCargasComplementares) const
{
    return CallForObject("BuscarCargasPorTransportadorV2", {naoRetornarCargasComplementares});
}

// Its row declares RetornoOfstring, and so does ConfirmarIntegracaoCancelamentoTransportador,
// whereas the remaining operations whose names begin with Confirmar declare RetornoOfboolean.
// Generic code for confirmations has to allow for both.
std::unique_ptr<wire::Object> ICargas::ConfirmarIntegracaoCargaTransportador(int protocolo) const
{
    return CallForObject("ConfirmarIntegracaoCargaTransportador", {protocolo});
}

// With the arguments 42 and "fim", the list is {42, "fim"}: index 0 fills protocoloIntegracaoCarga
// and index 1 fills ObservacaoEncerramento. An empty observation still takes up its place and is
// passed on as an empty string.
std::unique_ptr<wire::Object> ICargas::EncerrarCarga(int protocoloIntegracaoCarga,
                                                     const QString& ObservacaoEncerramento) const
{
    return CallForObject("EncerrarCarga", {protocoloIntegracaoCarga, ObservacaoEncerramento});
}

// One call makes one request; there is no loop here that fetches further pages, so a caller who
// wants the full set has to repeat the call with new values. Both arguments are ints and go on
// unchecked: (0, 50) sends inicio 0 and limite 50, while the reversed (50, 0) compiles just as
// well and sends inicio 50 and limite 0. The same holds for the other methods with this pair.
std::unique_ptr<wire::Object> ICargas::BuscaTiposDeOperacao(int inicio, int limite) const
{
    return CallForObject("BuscaTiposDeOperacao", {inicio, limite});
}

std::unique_ptr<wire::Object> ICargas::BuscarModelosVeiculares(int inicio, int limite) const
{
    return CallForObject("BuscarModelosVeiculares", {inicio, limite});
}

std::unique_ptr<wire::Object> ICargas::BuscarTiposDeCargaEmbarcador(int inicio, int limite) const
{
    return CallForObject("BuscarTiposDeCargaEmbarcador", {inicio, limite});
}

std::unique_ptr<wire::Object> ICargas::ConsultarCargaAtivaPorNumero(const QString& numeroCarga) const
{
    return CallForObject("ConsultarCargaAtivaPorNumero", {numeroCarga});
}

// The two ids are both ints, with the carga before the pedido. For carga 42 and pedido 7 the list
// is {dadosIntegracao, 42, 7}; writing 7 before 42 would compile and point at pedido 42 in carga
// 7. Values of different C++ types share one braced list, so each has to convert implicitly to
// what CallForObject accepts.
std::unique_ptr<wire::Object> ICargas::AtualizarPedido(const wire::Arg& dadosIntegracao, int protocoloCarga,
                                                       int protocoloPedido) const
{
    return CallForObject("AtualizarPedido", {dadosIntegracao, protocoloCarga, protocoloPedido});
}

std::unique_ptr<wire::Object> ICargas::AdicionarCarga(const wire::Arg& cargaIntegracao) const
{
    return CallForObject("AdicionarCarga", {cargaIntegracao});
}

// Takes one structured Agrupador object, whereas AgruparCargas takes a list of ints. Both rows
// declare RetornoOfint and both methods accept a wire::Arg, so the compiler does not notice when
// the argument meant for one is given to the other.
std::unique_ptr<wire::Object> ICargas::AdicionarAgrupamentoDeCargas(const wire::Arg& Agrupador) const
{
    return CallForObject("AdicionarAgrupamentoDeCargas", {Agrupador});
}

// P30 has a single entry of type "list of int", so the ids travel together in one wire::Arg. To
// group 7, 8 and 9, build one argument that holds the three numbers; the braces below then contain
// one element, not three.
std::unique_ptr<wire::Object> ICargas::AgruparCargas(const wire::Arg& ProtocoloCargas) const
{
    return CallForObject("AgruparCargas", {ProtocoloCargas});
}

// The carga data goes first and protocolo second, which is the reverse of AdicionarPedido. Both
// parameters are wire::Arg and their declared types are WebService.Carga.CargaIntegracao and
// WebService.Carga.Protocolos in each case, so a call copied from there compiles with the two
// values in the wrong places.
std::unique_ptr<wire::Object> ICargas::AtualizarCarga(const wire::Arg& cargaIntegracao,
                                                      const wire::Arg& protocolo) const
{
    return CallForObject("AtualizarCarga", {cargaIntegracao, protocolo});
}

std::unique_ptr<wire::Object> ICargas::AtualizarValorFrete(const wire::Arg& protocolo,
                                                           const wire::Arg& valorFrete) const
{
    return CallForObject("AtualizarValorFrete", {protocolo, valorFrete});
}

// The list of etapas is one argument next to protocolo. Three stages for the same protocolo still
// give a call with two values, the second holding the three items.
std::unique_ptr<wire::Object> ICargas::AtualizarStatusPreCarga(const wire::Arg& protocolo,
                                                               const wire::Arg& etapas) const
{
    return CallForObject("AtualizarStatusPreCarga", {protocolo, etapas});
}

std::unique_ptr<wire::Object> ICargas::AtualizarRolagemCarga(const wire::Arg& cargaAtualizacaoRolagem,
                                                             const wire::Arg& protocolo) const
{
    return CallForObject("AtualizarRolagemCarga", {cargaAtualizacaoRolagem, protocolo});
}

std::unique_ptr<wire::Object> ICargas::BuscarCarga(const wire::Arg& protocolo) const
{
    return CallForObject("BuscarCarga", {protocolo});
}

// Although it returns several items, this operation has no inicio and limite. Its declared type is
// a plain ArrayOf result without the Paginacao layer found in the paged searches, so the reading
// code has one level less to go through.
std::unique_ptr<wire::Object> ICargas::BuscarCargasAgrupadasAguardandoIntegracao() const
{
    return CallForObject("BuscarCargasAgrupadasAguardandoIntegracao", {});
}

// Confirms several ids in one call, with the list as a single argument. By contrast,
// ConfirmarIntegracaoCarga takes one WebService.Carga.Protocolos object, so neither argument fits
// the other method even though both are wire::Arg.
std::unique_ptr<wire::Object> ICargas::ConfirmarIntegracaoCargasAgrupadas(const wire::Arg& ListaProtocoloCarga) const
{
    return CallForObject("ConfirmarIntegracaoCargasAgrupadas", {ListaProtocoloCarga});
}

std::unique_ptr<wire::Object> ICargas::BuscarSituacaoCarga(const wire::Arg& protocolo) const
{
    return CallForObject("BuscarSituacaoCarga", {protocolo});
}

std::unique_ptr<wire::Object> ICargas::BuscarDocumentacao(const wire::Arg& protocolo) const
{
    return CallForObject("BuscarDocumentacao", {protocolo});
}

std::unique_ptr<wire::Object> ICargas::BuscarDocumentacoesPendentesIntegracao(int inicio, int limite) const
{
    return CallForObject("BuscarDocumentacoesPendentesIntegracao", {inicio, limite});
}

// An unused string must still be passed, for example as an empty QString. Leaving
// codigoIntegracaoTipoOperacao out of the braces would move codigoIntegracaoFilial from index 3 to
// index 2, and P41 would then assign it to the wrong parameter. The two strings are adjacent and
// can be swapped without a compile error.
std::unique_ptr<wire::Object> ICargas::BuscarCargasPendentesIntegracao(int inicio, int limite,
                                                                       const QString& codigoIntegracaoTipoOperacao,
                                                                       const QString& codigoIntegracaoFilial) const
{
    return CallForObject("BuscarCargasPendentesIntegracao",
                         {inicio, limite, codigoIntegracaoTipoOperacao, codigoIntegracaoFilial});
}

std::unique_ptr<wire::Object> ICargas::BuscarCargasRedespachoPendenteIntegracao(int inicio, int limite) const
{
    return CallForObject("BuscarCargasRedespachoPendenteIntegracao", {inicio, limite});
}

// Here protocolo leads and the carga data follows, as P43 lists them. AtualizarCarga has the same
// two types the other way round.
std::unique_ptr<wire::Object> ICargas::AdicionarPedido(const wire::Arg& protocolo,
                                                       const wire::Arg& cargaIntegracao) const
{
    return CallForObject("AdicionarPedido", {protocolo, cargaIntegracao});
}

// Both arguments have the same C++ type and the same declared type, so nothing but their position
// separates protocoloOriginal from protocoloFinal. Swapping them gives a well-formed call with the
// two roles exchanged.
std::unique_ptr<wire::Object> ICargas::TransferirPedidoEntreCargas(const wire::Arg& protocoloOriginal,
                                                                   const wire::Arg& protocoloFinal) const
{
    return CallForObject("TransferirPedidoEntreCargas", {protocoloOriginal, protocoloFinal});
}

std::unique_ptr<wire::Object> ICargas::RemoverPedido(const wire::Arg& protocolo) const
{
    return CallForObject("RemoverPedido", {protocolo});
}

std::unique_ptr<wire::Object> ICargas::ConfirmarIntegracaoCarga(const wire::Arg& protocolo) const
{
    return CallForObject("ConfirmarIntegracaoCarga", {protocolo});
}

std::unique_ptr<wire::Object> ICargas::FecharCarga(int protocoloIntegracaoCarga) const
{
    return CallForObject("FecharCarga", {protocoloIntegracaoCarga});
}

// The longest argument list in the table, with seven values. Indexes 0, 1 and 3 are ints and 2 and
// 4 are strings, so codigoBooking and codigoOrdemServico can be exchanged unnoticed, as can the
// two numbers given as text. Since values are matched by place, one that does not apply cannot
// simply be dropped: without numeroBooking, codigoOrdemServico would slide from index 3 to index
// 2, where P48 declares a string.
std::unique_ptr<wire::Object> ICargas::AverbarCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                                    const QString& numeroBooking, int codigoOrdemServico,
                                                    const QString& numeroOrgemServico, const wire::Arg& forma,
                                                    const wire::Arg& novoValorMercadoria) const
{
    return CallForObject("AverbarCarga", {protocoloIntegracaoCarga, codigoBooking, numeroBooking, codigoOrdemServico,
                                          numeroOrgemServico, forma, novoValorMercadoria});
}

// Uses the same leading five values as AverbarCarga and stops there, so a change in the order of
// that common part has to be considered in this method, in AverbarCarga and in
// InformarSinitroAvariaCarga.
std::unique_ptr<wire::Object> ICargas::BloquearCancelamentoCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                                                 const QString& numeroBooking, int codigoOrdemServico,
                                                                 const QString& numeroOrgemServico) const
{
    return CallForObject("BloquearCancelamentoCarga", {protocoloIntegracaoCarga, codigoBooking, numeroBooking,
                                                       codigoOrdemServico, numeroOrgemServico});
}

// Index 5 holds chaveCTe as a string, whereas AverbarCarga has the enumeration forma in that
// place. The common prefix ends before it, so the two calls are not interchangeable beyond
// numeroOrgemServico.
std::unique_ptr<wire::Object> ICargas::InformarSinitroAvariaCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                                                  const QString& numeroBooking, int codigoOrdemServico,
                                                                  const QString& numeroOrgemServico,
                                                                  const QString& chaveCTe) const
{
    return CallForObject("InformarSinitroAvariaCarga", {protocoloIntegracaoCarga, codigoBooking, numeroBooking,
                                                        codigoOrdemServico, numeroOrgemServico, chaveCTe});
}

// The row declares a Paginacao of int, so the items in the page are bare numbers and not carga
// objects. BuscarCargasComCanhotosDigitalizados has the same declared result, and one reader can
// serve both.
std::unique_ptr<wire::Object> ICargas::BuscarCargasAguardandoConfirmacaoCancelamento(int inicio, int limite) const
{
    return CallForObject("BuscarCargasAguardandoConfirmacaoCancelamento", {inicio, limite});
}

std::unique_ptr<wire::Object> ICargas::ConfirmarRecebimentoCancelamentoCarga(int protocoloIntegracaoCarga) const
{
    return CallForObject("ConfirmarRecebimentoCancelamentoCarga", {protocoloIntegracaoCarga});
}

// The reason comes before the user, and both are QString, so a swap goes unnoticed by the
// compiler. Neither string is checked for being empty before it is sent.
std::unique_ptr<wire::Object>
ICargas::SolicitarCancelamentoDaCarga(int protocoloIntegracaoCarga, const QString& motivoDoCancelamento,
                                      const QString& usuarioERPSolicitouCancelamento) const
{
    return CallForObject("SolicitarCancelamentoDaCarga",
                         {protocoloIntegracaoCarga, motivoDoCancelamento, usuarioERPSolicitouCancelamento});
}

// Has the same parameters and the same declared result as SolicitarCancelamentoDaCarga. The
// operation string is what separates the two requests, so take care to change it when one body is
// copied to the other.
std::unique_ptr<wire::Object>
ICargas::SolicitarCancelamentoDosDocumentosDaCarga(int protocoloIntegracaoCarga, const QString& motivoDoCancelamento,
                                                   const QString& usuarioERPSolicitouCancelamento) const
{
    return CallForObject("SolicitarCancelamentoDosDocumentosDaCarga",
                         {protocoloIntegracaoCarga, motivoDoCancelamento, usuarioERPSolicitouCancelamento});
}

// Expects the id of a pedido, not of a carga, and has no parameter for the requesting user. As the
// id is a plain int, a carga id is accepted by the compiler too. The declared result is the one
// used by the two carga cancellation requests.
std::unique_ptr<wire::Object> ICargas::SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido,
                                                                     const QString& motivoDoCancelamento) const
{
    return CallForObject("SolicitarCancelamentoDoPedido", {protocoloIntegracaoPedido, motivoDoCancelamento});
}

std::unique_ptr<wire::Object> ICargas::ConsultarDetalhesCancelamentoDaCarga(int protocoloIntegracaoCarga) const
{
    return CallForObject("ConsultarDetalhesCancelamentoDaCarga", {protocoloIntegracaoCarga});
}

// Shares both the parameter and the declared return type with
// ConsultarDetalhesCancelamentoDaCarga. The answer therefore does not show by its type which of
// the two was asked, and a caller that handles both has to keep track of that itself.
std::unique_ptr<wire::Object>
ICargas::ConsultarDetalhesCancelamentoDocumentosDaCarga(int protocoloIntegracaoCarga) const
{
    return CallForObject("ConsultarDetalhesCancelamentoDocumentosDaCarga", {protocoloIntegracaoCarga});
}

// Takes a protocolo object although it is a query on a single carga; passing a bare number would
// compile if wire::Arg accepts an int, but it would not be the type that P58 declares.
std::unique_ptr<wire::Object> ICargas::ConsultarRateioFreteProdutos(const wire::Arg& protocolo) const
{
    return CallForObject("ConsultarRateioFreteProdutos", {protocolo});
}

std::unique_ptr<wire::Object> ICargas::BuscarCargaPorCodigosIntegracao(const wire::Arg& codigosIntegracao) const
{
    return CallForObject("BuscarCargaPorCodigosIntegracao", {codigosIntegracao});
}

// Accepts the same codigosIntegracao type as BuscarCargaPorCodigosIntegracao but declares a single
// RetornoOfCargapqvO6z3K in place of an array of CargaIntegracao. That name differs from the
// RetornoOfCargaVQbIXuKl of BuscarCargaPorTransportador in its ending alone, and the two must be
// treated as separate types.
std::unique_ptr<wire::Object> ICargas::BuscarResumoCargaPorCodigosIntegracao(const wire::Arg& codigosIntegracao) const
{
    return CallForObject("BuscarResumoCargaPorCodigosIntegracao", {codigosIntegracao});
}

// Declares the same paged Carregamento result as BuscarCarregamentosPendentesIntegracao and takes
// the same pair of ints, so the operation name is the sole difference between the two searches.
std::unique_ptr<wire::Object> ICargas::BuscarCarregamentoEmMontagemPendenteIntegracao(int inicio, int limite) const
{
    return CallForObject("BuscarCarregamentoEmMontagemPendenteIntegracao", {inicio, limite});
}

std::unique_ptr<wire::Object> ICargas::BuscarCarregamentosPendentesIntegracao(int inicio, int limite) const
{
    return CallForObject("BuscarCarregamentosPendentesIntegracao", {inicio, limite});
}

std::unique_ptr<wire::Object> ICargas::BuscarPreCarga(int protocoloPreCarga) const
{
    return CallForObject("BuscarPreCarga", {protocoloPreCarga});
}

// Nothing in the argument separates this call from ConfirmarIntegracaoCarregamentoEmMontagem: both
// take one int called protocolo. Choosing the wrong one of the two compiles, so the caller has to
// remember where the id came from.
std::unique_ptr<wire::Object> ICargas::ConfirmarIntegracaoCarregamento(int protocolo) const
{
    return CallForObject("ConfirmarIntegracaoCarregamento", {protocolo});
}

std::unique_ptr<wire::Object> ICargas::ConfirmarIntegracaoCarregamentoEmMontagem(int protocolo) const
{
    return CallForObject("ConfirmarIntegracaoCarregamentoEmMontagem", {protocolo});
}

// The list holds WebService.Carga.Protocolos objects, not the ints that AgruparCargas expects. It
// still counts as one argument, whatever its length.
std::unique_ptr<wire::Object> ICargas::VincularCargas(const wire::Arg& protocolos) const
{
    return CallForObject("VincularCargas", {protocolos});
}

std::unique_ptr<wire::Object> ICargas::BloquearCargaFilaCarregamento(int protocolo) const
{
    return CallForObject("BloquearCargaFilaCarregamento", {protocolo});
}

// Mirrors BloquearCargaFilaCarregamento in parameter and declared result. Both bodies are alike
// except for the operation string, so that string decides whether the queue entry is blocked or
// released.
std::unique_ptr<wire::Object> ICargas::LiberarCargaFilaCarregamento(int protocolo) const
{
    return CallForObject("LiberarCargaFilaCarregamento", {protocolo});
}

std::unique_ptr<wire::Object> ICargas::LiberarEmissaoSemNFe(int protocoloIntegracaoCarga) const
{
    return CallForObject("LiberarEmissaoSemNFe", {protocoloIntegracaoCarga});
}

// The addresses go as one string at index 1 and are neither split nor checked here. If more than
// one is given, the separator has to be whatever the service understands, as none is defined in
// the table.
std::unique_ptr<wire::Object> ICargas::SolicitarEnvioEmailDocumentosDaCarga(int protocoloIntegracaoCarga,
                                                                            const QString& emails) const
{
    return CallForObject("SolicitarEnvioEmailDocumentosDaCarga", {protocoloIntegracaoCarga, emails});
}

std::unique_ptr<wire::Object> ICargas::ConfirmarImpressaoCarga(int protocolo) const
{
    return CallForObject("ConfirmarImpressaoCarga", {protocolo});
}

std::unique_ptr<wire::Object> ICargas::ConfirmarIntegracaoCargaComCanhotosDigitalizados(int protocolo) const
{
    return CallForObject("ConfirmarIntegracaoCargaComCanhotosDigitalizados", {protocolo});
}

std::unique_ptr<wire::Object> ICargas::AlterarNumeroCarga(int protocoloCarga, const QString& numeroCarga) const
{
    return CallForObject("AlterarNumeroCarga", {protocoloCarga, numeroCarga});
}

// Same signature as AlterarNumeroCarga, with the id first and the number as text second. The
// number is a QString, so leading zeros such as in "0042" are kept on the way to the call.
std::unique_ptr<wire::Object> ICargas::RemoverOutrosNumerosCarga(int protocoloCarga, const QString& numeroCarga) const
{
    return CallForObject("RemoverOutrosNumerosCarga", {protocoloCarga, numeroCarga});
}

// Despite its name, the row declares RetornoOfboolean, so a caller should expect a yes or no
// answer and not the data of a carga.
std::unique_ptr<wire::Object> ICargas::ConsultarCargaPedido(int protocoloPedido) const
{
    return CallForObject("ConsultarCargaPedido", {protocoloPedido});
}

std::unique_ptr<wire::Object> ICargas::InformarInicioViagemCarga(int protocoloCarga, const QString& dataHora) const
{
    return CallForObject("InformarInicioViagemCarga", {protocoloCarga, dataHora});
}

// Takes no values, like row 19, and has {} in row 77. Its declared item type,
// CargaCancelamentog6I2ue_Sm, has another ending than the CargaCancelamentoVQbIXuKl of
// ConsultarDetalhesCancelamentoDaCarga, so the two results should not be assumed to have the same
// fields.
std::unique_ptr<wire::Object> ICargas::BuscarCargasCanceladasPorTransportador() const
{
    return CallForObject("BuscarCargasCanceladasPorTransportador", {});
}

std::unique_ptr<wire::Object> ICargas::ConfirmarIntegracaoCancelamentoTransportador(int protocolo) const
{
    return CallForObject("ConfirmarIntegracaoCancelamentoTransportador", {protocolo});
}

std::unique_ptr<wire::Object> ICargas::BuscarDiarioBordo(int protocoloCarga) const
{
    return CallForObject("BuscarDiarioBordo", {protocoloCarga});
}

std::unique_ptr<wire::Object> ICargas::AlterarPedido(const wire::Arg& alteracaoPedido) const
{
    return CallForObject("AlterarPedido", {alteracaoPedido});
}

std::unique_ptr<wire::Object> ICargas::AtualizarModeloVeicularCarga(const wire::Arg& modeloVeicular,
                                                                    const wire::Arg& protocolo) const
{
    return CallForObject("AtualizarModeloVeicularCarga", {modeloVeicular, protocolo});
}

std::unique_ptr<wire::Object> ICargas::BuscarReciboValePedagio(int protocoloCarga) const
{
    return CallForObject("BuscarReciboValePedagio", {protocoloCarga});
}

// Takes the same id as BuscarReciboValePedagio but declares an array of strings where that one
// declares a single string. Code that moves from one to the other has to change how it reads the
// result, although the C++ types stay the same.
std::unique_ptr<wire::Object> ICargas::BuscarListaReciboValePedagio(int protocoloCarga) const
{
    return CallForObject("BuscarListaReciboValePedagio", {protocoloCarga});
}

std::unique_ptr<wire::Object> ICargas::BuscarDocumentoCIOT(int protocoloCarga) const
{
    return CallForObject("BuscarDocumentoCIOT", {protocoloCarga});
}

std::unique_ptr<wire::Object> ICargas::ConsultarAlteracoesPedidosFinalizadas(int inicio, int limite) const
{
    return CallForObject("ConsultarAlteracoesPedidosFinalizadas", {inicio, limite});
}

std::unique_ptr<wire::Object> ICargas::BuscarCargasComCanhotosDigitalizados(int inicio, int limite) const
{
    return CallForObject("BuscarCargasComCanhotosDigitalizados", {inicio, limite});
}

// The limits are declared as decimal, and the signature takes them as wire::Arg, so the caller
// decides how the number is represented when building the argument. For a range from 2 to 8 the
// values sit at indexes 2 and 3 as {codigoIntegracao, descricao, 2, 8}. That the first limit is
// below the second is not tested here.
std::unique_ptr<wire::Object> ICargas::CriarFaixaTemperatura(const QString& codigoIntegracao, const QString& descricao,
                                                             const wire::Arg& faixaInicial,
                                                             const wire::Arg& faixaFinal) const
{
    return CallForObject("CriarFaixaTemperatura", {codigoIntegracao, descricao, faixaInicial, faixaFinal});
}

// Repeats the parameter order of CriarFaixaTemperatura, and P87 and P88 are equal. All four values
// are sent for an update as well; there is no form here that changes just one of them.
std::unique_ptr<wire::Object> ICargas::AtualizarFaixaTemperatura(const QString& codigoIntegracao,
                                                                 const QString& descricao,
                                                                 const wire::Arg& faixaInicial,
                                                                 const wire::Arg& faixaFinal) const
{
    return CallForObject("AtualizarFaixaTemperatura", {codigoIntegracao, descricao, faixaInicial, faixaFinal});
}

std::unique_ptr<wire::Object> ICargas::BuscarEDINotfisCargas(const QString& dataHoraInicio) const
{
    return CallForObject("BuscarEDINotfisCargas", {dataHoraInicio});
}

std::unique_ptr<wire::Object> ICargas::BuscarAgrupamentoCarga(int protocoloCarga) const
{
    return CallForObject("BuscarAgrupamentoCarga", {protocoloCarga});
}

// Takes several pedido ids as one list argument. ConsultarAlteracoesPedidosFinalizadas, in
// contrast, is called with inicio and limite and declares a paged result, so the ids to pass here
// are not implied by that page range and must be listed.
std::unique_ptr<wire::Object>
ICargas::ConfirmarConsultaAlteracoesPedidosFinalizadas(const wire::Arg& protocolosIntegracaoPedido) const
{
    return CallForObject("ConfirmarConsultaAlteracoesPedidosFinalizadas", {protocolosIntegracaoPedido});
}

std::unique_ptr<wire::Object> ICargas::BuscarCargaPedidoDestinado() const
{
    return CallForObject("BuscarCargaPedidoDestinado", {});
}

// Declares a Paginacao result although it has no inicio and limite parameters. The caller reads it
// like the other paged answers but cannot choose the page through this method.
std::unique_ptr<wire::Object> ICargas::BuscarDetalhesValePedagio(int protocoloCarga) const
{
    return CallForObject("BuscarDetalhesValePedagio", {protocoloCarga});
}

std::unique_ptr<wire::Object> ICargas::ConfirmarIntegracaoCargaPedidoDestinado(int protocolo) const
{
    return CallForObject("ConfirmarIntegracaoCargaPedidoDestinado", {protocolo});
}

// P95 declares a list of WebService.Carga.Pedido, so whole pedido objects are expected and not
// their ids. Even a single pedido has to be wrapped in a list before it is passed.
std::unique_ptr<wire::Object> ICargas::DisponibilizarCargaPedidosDestinadoParaSeparacao(const wire::Arg& pedidos) const
{
    return CallForObject("DisponibilizarCargaPedidosDestinadoParaSeparacao", {pedidos});
}

// Looks up one carga by id and declares a single RetornoOfCargaVQbIXuKl.
// BuscarCargasPorTransportador takes no id and declares an array of that item type, so the names
// differ by little while the results have different shapes.
std::unique_ptr<wire::Object> ICargas::BuscarCargaPorTransportador(int protocoloCarga) const
{
    return CallForObject("BuscarCargaPorTransportador", {protocoloCarga});
}

std::unique_ptr<wire::Object> ICargas::SalvarProduto(const wire::Arg& produto) const
{
    return CallForObject("SalvarProduto", {produto});
}

// Identifies its target by chaveCTe, a string, where InformarInicioViagemCarga uses the int
// protocoloCarga. All three parameters are QString, so any exchange among them compiles; the order
// has to be key, start date, nomeEmpurrador as in P98.
std::unique_ptr<wire::Object> ICargas::IniciarViagem(const QString& chaveCTe, const QString& dataInicioViagem,
                                                     const QString& nomeEmpurrador) const
{
    return CallForObject("IniciarViagem", {chaveCTe, dataInicioViagem, nomeEmpurrador});
}

std::unique_ptr<wire::Object> ICargas::FinalizarViagem(const QString& chaveCTe, const QString& dataFinalViagem) const
{
    return CallForObject("FinalizarViagem", {chaveCTe, dataFinalViagem});
}

// The key comes first and the date second, as in FinalizarViagem, and both are text. Since the
// signatures match, the operation string alone determines whether the date is taken as
// dataPrevisaoEntrega or as dataFinalViagem.
std::unique_ptr<wire::Object> ICargas::AtualizarPrevisaoEntrega(const QString& chaveCTe,
                                                                const QString& dataPrevisaoEntrega) const
{
    return CallForObject("AtualizarPrevisaoEntrega", {chaveCTe, dataPrevisaoEntrega});
}
