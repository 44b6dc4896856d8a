// Transcribed from the service's tables by a script; change the tables, not this file.
#include "services/contracts/Contracts.h"

namespace {

using enum wire::Occurs;

// Embarcador.Carga.DivisaoCapacidadeModeloVeicular
constexpr wire::ElementDef C0[] = {
    {"Capacidade", "decimal", Optional},
    {"Codigo", "int", Optional},
    {"Coluna", "int", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Piso", "int", Optional | Nillable},
    {"UnidadeDeMedida", "Embarcador.Carga.UnidadeDeMedida", Optional | Nillable},
};
// Embarcador.Carga.ModeloVeicular
constexpr wire::ElementDef C1[] = {
    {"CodigoAgrupamentoCarga", "string", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"CodigoInterno", "int", Optional},
    {"Descricao", "string", Optional | Nillable},
    {"DivisaoCapacidade", "list of Embarcador.Carga.DivisaoCapacidadeModeloVeicular", Optional | Nillable},
    {"QuantidadeExtraExcedenteTolerado", "decimal", Optional},
    {"TipoModeloVeicular", "Embarcador.Enumeradores.TipoModeloVeicularCarga", Optional},
};
// Embarcador.Carga.TipoOperacao
constexpr wire::ElementDef C2[] = {
    {"Atualizar", "boolean", Optional},
    {"BloquearEmissaoDeEntidadeSemCadastro", "boolean", Optional},
    {"BloquearEmissaoDosDestinatario", "boolean", Optional},
    {"CNPJsDaOperacao", "list of string", Optional | Nillable},
    {"CNPJsDestinatariosNaoAutorizados", "list of string", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"ModalPropostaMultimodal", "Embarcador.Enumeradores.ModalPropostaMultimodal", Optional},
    {"TipoCobrancaMultimodal", "Embarcador.Enumeradores.TipoCobrancaMultimodal", Optional},
    {"TipoPropostaMultimodal", "Embarcador.Enumeradores.TipoPropostaMultimodal", Optional},
    {"TipoServicoMultimodal", "Embarcador.Enumeradores.TipoServicoMultimodal", Optional},
};
// Embarcador.Carga.UnidadeDeMedida
constexpr wire::ElementDef C3[] = {
    {"Codigo", "int", Optional},
    {"Descricao", "string", Optional | Nillable},
    {"UnidadeMedida", "Zuzarez.Enumeradores.UnidadeMedida", Optional},
};
// Embarcador.Localidade.Endereco
constexpr wire::ElementDef C4[] = {
    {"Bairro", "string", Optional | Nillable},
    {"CEP", "string", Optional | Nillable},
    {"CEPSemFormato", "string", Optional | Nillable},
    {"Cidade", "ObjetosDeValor.Localidade", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"CodigoTelefonicoPais", "string", Optional | Nillable},
    {"Complemento", "string", Optional | Nillable},
    {"DDDTelefone", "string", Optional | Nillable},
    {"DadosComplementares", "Embarcador.Localidade.EnderecoDadosComplementares", Optional | Nillable},
    {"EnderecoConcatenado", "string", Optional | Nillable},
    {"InscricaoEstadual", "string", Optional | Nillable},
    {"Latitude", "string", Optional | Nillable},
    {"Logradouro", "string", Optional | Nillable},
    {"Longitude", "string", Optional | Nillable},
    {"Numero", "string", Optional | Nillable},
    {"Telefone", "string", Optional | Nillable},
    {"Telefone2", "string", Optional | Nillable},
    {"UF", "string", Optional | Nillable},
};
// Embarcador.Localidade.EnderecoDadosComplementares
constexpr wire::ElementDef C5[] = {
    {"Bairro", "string", Optional | Nillable},
    {"Complemento", "string", Optional | Nillable},
    {"Endereco", "string", Optional | Nillable},
    {"NumeroLote", "string", Optional | Nillable},
};
// Embarcador.Localidade.Pais
constexpr wire::ElementDef C6[] = {
    {"CodigoPais", "int", Optional},
    {"NomePais", "string", Optional | Nillable},
    {"SiglaPais", "string", Optional | Nillable},
};
// Embarcador.Localidade.Regiao
constexpr wire::ElementDef C7[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"CodigoIntegracaoLocalidadePolo", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"IBGELocalidadePolo", "int", Optional},
};
// Embarcador.Logistica.SubareaCliente
constexpr wire::ElementDef C8[] = {
    {"Area", "string", Optional | Nillable},
    {"Codigo", "int", Optional},
    {"CodigoCliente", "double", Optional},
    {"Descricao", "string", Optional | Nillable},
    {"TipoSubarea", "Embarcador.Enumeradores.TipoTipoSubareaCliente", Optional},
};
// Embarcador.Pessoas.Banco
constexpr wire::ElementDef C9[] = {
    {"CodigoBanco", "string", Optional | Nillable},
    {"NomeBanco", "string", Optional | Nillable},
};
// Embarcador.Pessoas.Certificado
constexpr wire::ElementDef C10[] = {
    {"CertificadoAtivo", "boolean", Optional},
    {"DataFim", "dateTime", Optional},
    {"DataInicio", "dateTime", Optional},
};
// Embarcador.Pessoas.DadosBancarios
constexpr wire::ElementDef C11[] = {
    {"Agencia", "string", Optional | Nillable},
    {"Banco", "Embarcador.Pessoas.Banco", Optional | Nillable},
    {"DigitoAgencia", "string", Optional | Nillable},
    {"NumeroConta", "string", Optional | Nillable},
    {"PortadorConta", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"TipoContaBanco", "Embarcador.Enumeradores.TipoContaBanco", Optional},
};
// Embarcador.Pessoas.Empresa
constexpr wire::ElementDef C12[] = {
    {"Atividade", "int", Optional},
    {"Ativo", "boolean", Optional | Nillable},
    {"CNPJ", "string", Optional | Nillable},
    {"Certificado", "Embarcador.Pessoas.Certificado", Optional | Nillable},
    {"CodigoDocumento", "string", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"DadosBancarios", "Embarcador.Pessoas.DadosBancarios", Optional | Nillable},
    {"Emails", "string", Optional | Nillable},
    {"EmissaoDocumentosForaDoSistema", "boolean", Optional},
    {"Endereco", "Embarcador.Localidade.Endereco", Optional | Nillable},
    {"IE", "string", Optional | Nillable},
    {"InscricaoMunicipal", "string", Optional | Nillable},
    {"InscricaoST", "string", Optional | Nillable},
    {"LiberacaoParaPagamentoAutomatico", "boolean", Optional},
    {"NomeFantasia", "string", Optional | Nillable},
    {"RNTRC", "string", Optional | Nillable},
    {"RazaoSocial", "string", Optional | Nillable},
    {"RegimeTributario", "Embarcador.Enumeradores.RegimeTributario", Optional},
    {"SimplesNacional", "boolean", Optional},
};
// Embarcador.Pessoas.GrupoPessoa
constexpr wire::ElementDef C13[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"ModelosVeiculares", "list of Embarcador.Carga.ModeloVeicular", Optional | Nillable},
    {"TiposOperacaoes", "list of Embarcador.Carga.TipoOperacao", Optional | Nillable},
};
// Embarcador.Pessoas.Pessoa
constexpr wire::ElementDef C14[] = {
    {"AdicionarComoOutroEndereco", "boolean", Optional},
    {"AtualizarEnderecoPessoa", "boolean", Optional},
    {"CNAE", "string", Optional | Nillable},
    {"CPFCNPJ", "string", Optional | Nillable},
    {"Cliente", "boolean", Optional},
    {"ClienteExterior", "boolean", Optional},
    {"Codigo", "string", Optional | Nillable},
    {"CodigoAtividade", "int", Optional},
    {"CodigoCategoria", "string", Optional | Nillable},
    {"CodigoDocumento", "string", Optional | Nillable},
    {"CodigoDocumentoFornecedor", "string", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"DadosBancarios", "Embarcador.Pessoas.DadosBancarios", Optional | Nillable},
    {"Email", "string", Optional | Nillable},
    {"EmailFatura", "string", Optional | Nillable},
    {"Endereco", "Embarcador.Localidade.Endereco", Optional | Nillable},
    {"ExigeAgendamento", "boolean", Optional | Nillable},
    {"ExigirNumeroControleCliente", "boolean", Optional},
    {"ExigirNumeroNumeroReferenciaCliente", "boolean", Optional},
    {"Fornecedor", "boolean", Optional},
    {"GerarCIOT", "boolean", Optional | Nillable},
    {"GrupoPessoa", "Embarcador.Pessoas.GrupoPessoa", Optional | Nillable},
    {"IM", "string", Optional | Nillable},
    {"InativarCliente", "boolean", Optional},
    {"IndicadorIE", "Embarcador.Enumeradores.IndicadorIE", Optional | Nillable},
    {"MesoRegiao", "WebService.MesoRegiao", Optional | Nillable},
    {"NaoEObrigatorioInformarNfeNaColeta", "boolean", Optional | Nillable},
    {"NaoEnviarParaDocsys", "boolean", Optional},
    {"NaoExigePreenchimentoDeChecklistEntrega", "boolean", Optional | Nillable},
    {"NomeFantasia", "string", Optional | Nillable},
    {"NumeroCUITRUIT", "string", Optional | Nillable},
    {"NumeroCartaoCIOT", "string", Optional | Nillable},
    {"Observacao", "string", Optional | Nillable},
    {"ParametroRateioFormulaExclusivo", "Embarcador.Enumeradores.ParametroRateioFormula", Optional},
    {"RGIE", "string", Optional | Nillable},
    {"RNTRC", "string", Optional | Nillable},
    {"RaioEmMetros", "int", Optional},
    {"RazaoSocial", "string", Optional | Nillable},
    {"RegimeTributario", "Embarcador.Enumeradores.RegimeTributario", Optional},
    {"TipoEmissaoCTeDocumentosExclusivo", "Embarcador.Enumeradores.TipoEmissaoCTeDocumentos", Optional},
    {"TipoFavorecidoCIOT", "Embarcador.Enumeradores.TipoFavorecidoCIOT", Optional | Nillable},
    {"TipoPagamentoCIOT", "Embarcador.Enumeradores.TipoPagamentoCIOT", Optional | Nillable},
    {"TipoPessoa", "Zuzarez.Enumeradores.TipoPessoa", Optional},
};
// ObjetosDeValor.Cliente
constexpr wire::ElementDef C15[] = {
    {"Area", "string", Optional | Nillable},
    {"Bairro", "string", Optional | Nillable},
    {"CEP", "string", Optional | Nillable},
    {"CPFCNPJ", "string", Optional | Nillable},
    {"Cidade", "string", Optional | Nillable},
    {"Cidades", "list of anyType", Optional | Nillable},
    {"ClassificacaoPessoaCor", "string", Optional | Nillable},
    {"Codigo", "double", Optional},
    {"CodigoAtividade", "int", Optional},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"CodigoPais", "int", Optional},
    {"Complemento", "string", Optional | Nillable},
    {"DataCadastro", "string", Optional | Nillable},
    {"DescricaoAtividade", "string", Optional | Nillable},
    {"DescricaoPais", "string", Optional | Nillable},
    {"Emails", "string", Optional | Nillable},
    {"EmailsContador", "string", Optional | Nillable},
    {"EmailsContato", "string", Optional | Nillable},
    {"EmailsTransportador", "string", Optional | Nillable},
    {"Endereco", "string", Optional | Nillable},
    {"Exportacao", "boolean", Optional},
    {"IM", "string", Optional | Nillable},
    {"InscricaoSuframa", "string", Optional | Nillable},
    {"Latitude", "double", Optional},
    {"Localidade", "int", Optional},
    {"Longitude", "double", Optional},
    {"Nome", "string", Optional | Nillable},
    {"NomeFantasia", "string", Optional | Nillable},
    {"Numero", "string", Optional | Nillable},
    {"NumeroDocumentoExportacao", "string", Optional | Nillable},
    {"PontoTransbordo", "boolean", Optional},
    {"RGIE", "string", Optional | Nillable},
    {"Raio", "int", Optional},
    {"RazaoSocial", "string", Optional | Nillable},
    {"SalvarEndereco", "boolean", Optional},
    {"SiglaPais", "string", Optional | Nillable},
    {"StatusEmails", "boolean", Optional},
    {"StatusEmailsContador", "boolean", Optional},
    {"StatusEmailsContato", "boolean", Optional},
    {"StatusEmailsTransportador", "boolean", Optional},
    {"Subareas", "list of Embarcador.Logistica.SubareaCliente", Optional | Nillable},
    {"Telefone1", "string", Optional | Nillable},
    {"Telefone2", "string", Optional | Nillable},
    {"Tipo", "string", Optional | Nillable},
    {"TipoArea", "Embarcador.Enumeradores.TipoArea", Optional},
    {"UF", "string", Optional | Nillable},
};
// ObjetosDeValor.Empresa
constexpr wire::ElementDef C16[] = {
    {"ANTT", "string", Optional | Nillable},
    {"Bairro", "string", Optional | Nillable},
    {"CEP", "string", Optional | Nillable},
    {"CNAE", "string", Optional | Nillable},
    {"CNPJ", "string", Optional | Nillable},
    {"CodigoIBGECidade", "int", Optional},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Complemento", "string", Optional | Nillable},
    {"Contato", "string", Optional | Nillable},
    {"DataEmissaoANTT", "string", Optional | Nillable},
    {"DataFinalCertificado", "string", Optional | Nillable},
    {"DataInicialCertificado", "string", Optional | Nillable},
    {"DataValidadeANTT", "string", Optional | Nillable},
    {"Email", "string", Optional | Nillable},
    {"EmailAdministrativo", "string", Optional | Nillable},
    {"EmailContador", "string", Optional | Nillable},
    {"Endereco", "string", Optional | Nillable},
    {"Fax", "string", Optional | Nillable},
    {"InscricaoEstadual", "string", Optional | Nillable},
    {"Inscricao_ST", "string", Optional | Nillable},
    {"NomeContador", "string", Optional | Nillable},
    {"NomeFantasia", "string", Optional | Nillable},
    {"Numero", "string", Optional | Nillable},
    {"OptanteSimplesNacional", "boolean", Optional | Nillable},
    {"RazaoSocial", "string", Optional | Nillable},
    {"Responsavel", "string", Optional | Nillable},
    {"SenhaCertificado", "string", Optional | Nillable},
    {"SerieCertificado", "string", Optional | Nillable},
    {"Status", "string", Optional | Nillable},
    {"StatusEmail", "boolean", Optional},
    {"StatusEmailAdministrativo", "boolean", Optional},
    {"StatusEmailContador", "boolean", Optional},
    {"Suframa", "string", Optional | Nillable},
    {"Telefone", "string", Optional | Nillable},
    {"TelefoneContador", "string", Optional | Nillable},
    {"TelefoneContato", "string", Optional | Nillable},
    {"TipoInclusaoPedagioBaseCalculoICMS", "Embarcador.Enumeradores.TipoInclusaoPedagioBaseCalculoICMS", Optional},
};
// ObjetosDeValor.Filial
constexpr wire::ElementDef C17[] = {
    {"CNPJ", "string", Optional | Nillable},
    {"Codigo", "int", Optional},
    {"NomeFantasia", "string", Optional | Nillable},
    {"RazaoSocial", "string", Optional | Nillable},
};
// ObjetosDeValor.Localidade
constexpr wire::ElementDef C18[] = {
    {"Atualizar", "boolean", Optional},
    {"Codigo", "int", Optional},
    {"CodigoDocumento", "string", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"IBGE", "int", Optional},
    {"Pais", "Embarcador.Localidade.Pais", Optional | Nillable},
    {"Regiao", "Embarcador.Localidade.Regiao", Optional | Nillable},
    {"SiglaUF", "string", Optional | Nillable},
};
// ObjetosDeValor.Motorista
constexpr wire::ElementDef C19[] = {
    {"Ativo", "boolean", Optional},   {"CPF", "string", Optional | Nillable},  {"Codigo", "int", Optional},
    {"Excluir", "boolean", Optional}, {"Nome", "string", Optional | Nillable},
};
// WebService.MesoRegiao
constexpr wire::ElementDef C20[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Carga.Anexo
constexpr wire::ElementDef C21[] = {
    {"Arquivo", "string", Optional | Nillable},
    {"Extensao", "string", Optional | Nillable},
    {"Nome", "string", Optional | Nillable},
};
// Embarcador.Carga.Motorista
constexpr wire::ElementDef C22[] = {
    {"Ativo", "boolean", Optional | Nillable},
    {"CPF", "string", Optional | Nillable},
    {"CategoriaCNH", "string", Optional | Nillable},
    {"Codigo", "int", Optional},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"DadosBancarios", "Embarcador.Pessoas.DadosBancarios", Optional | Nillable},
    {"DataAdmissao", "string", Optional | Nillable},
    {"DataEmissaoRG", "string", Optional | Nillable},
    {"DataHabilitacao", "string", Optional | Nillable},
    {"DataNascimento", "string", Optional | Nillable},
    {"DataSuspensaoFim", "string", Optional | Nillable},
    {"DataSuspensaoInicio", "string", Optional | Nillable},
    {"DataValidadeGR", "string", Optional | Nillable},
    {"DataVencimentoHabilitacao", "string", Optional | Nillable},
    {"Email", "string", Optional | Nillable},
    {"Endereco", "Embarcador.Localidade.Endereco", Optional | Nillable},
    {"Escolaridade", "Embarcador.Enumeradores.Escolaridade", Optional | Nillable},
    {"EstadoCivil", "Embarcador.Enumeradores.EstadoCivil", Optional | Nillable},
    {"EstadoRG", "string", Optional | Nillable},
    {"ListaContatos", "list of Embarcador.Carga.MotoristaContato", Optional | Nillable},
    {"ListaDadosBancarios", "list of Embarcador.Pessoas.DadosBancarios", Optional | Nillable},
    {"MotivoBloqueio", "string", Optional | Nillable},
    {"Nome", "string", Optional | Nillable},
    {"NumeroCartao", "string", Optional | Nillable},
    {"NumeroHabilitacao", "string", Optional | Nillable},
    {"NumeroPISPASEP", "string", Optional | Nillable},
    {"OrgaoEmissorRG", "Enumerador.OrgaoEmissorRG", Optional | Nillable},
    {"RG", "string", Optional | Nillable},
    {"Transportador", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"tipoMotorista", "Embarcador.Enumeradores.TipoMotorista", Optional},
};
// Embarcador.Carga.MotoristaContato
constexpr wire::ElementDef C23[] = {
    {"CPF", "string", Optional | Nillable},      {"DataNascimento", "string", Optional | Nillable},
    {"Email", "string", Optional | Nillable},    {"Nome", "string", Optional | Nillable},
    {"Telefone", "string", Optional | Nillable}, {"TipoParentesco", "Embarcador.Enumeradores.TipoParentesco", Optional},
};
// Embarcador.ConfiguracaoContabil.CentroResultado
constexpr wire::ElementDef C24[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Valor", "decimal", Optional},
};
// Embarcador.ConfiguracaoContabil.ContaContabil
constexpr wire::ElementDef C25[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
};
// Embarcador.Financeiro.CentroResultado
constexpr wire::ElementDef C26[] = {
    {"Codigo", "int", Optional},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Financeiro.Justificativa
constexpr wire::ElementDef C27[] = {
    {"Codigo", "int", Optional},
    {"CodigoIntegradao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Financeiro.PlanoDeConta
constexpr wire::ElementDef C28[] = {
    {"Codigo", "int", Optional},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Plano", "string", Optional | Nillable},
};
// Embarcador.Frete.Componente
constexpr wire::ElementDef C29[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"TipoComponenteFrete", "Embarcador.Enumeradores.TipoComponenteFrete", Optional},
};
// Embarcador.Frete.ComponenteAdicional
constexpr wire::ElementDef C30[] = {
    {"Componente", "Embarcador.Frete.Componente", Optional | Nillable},
    {"DescontarValorTotalAReceber", "boolean", Optional},
    {"IncluirBaseCalculoICMS", "boolean", Optional},
    {"ValorComponente", "decimal", Optional},
};
// Embarcador.Frete.FreteRota
constexpr wire::ElementDef C31[] = {
    {"Codigo", "string", Optional | Nillable},
    {"DescricaoDestinos", "string", Optional | Nillable},
    {"Destino", "string", Optional | Nillable},
    {"ModeloVeicularCarga", "string", Optional | Nillable},
    {"Origem", "string", Optional | Nillable},
    {"Tabela", "string", Optional | Nillable},
    {"TipoCarga", "string", Optional | Nillable},
    {"ValorFrete", "decimal", Optional},
    {"ValorFreteAPagar", "decimal", Optional},
    {"ValorFreteLeilao", "decimal", Optional},
    {"ValorFreteOperador", "decimal", Optional},
    {"ValorFreteTabelaFrete", "decimal", Optional},
    {"ValorPedagio", "decimal", Optional},
    {"rotaSemFrete", "anyType", Optional | Nillable},
    {"situacao", "Embarcador.Enumeradores.SituacaoRetornoFreteRota", Optional},
    {"tabelas", "anyType", Optional | Nillable},
};
// Embarcador.Frete.FreteValor
constexpr wire::ElementDef C32[] = {
    {"ComponentesAdicionais", "list of Embarcador.Frete.ComponenteAdicional", Optional | Nillable},
    {"FreteFilialEmissora", "decimal", Optional},
    {"FreteProprio", "decimal", Optional},
    {"ICMS", "Embarcador.ICMS.ICMS", Optional | Nillable},
    {"ISS", "Embarcador.ISS.ISS", Optional | Nillable},
    {"ValorAReceberSemImpostoIncluso", "decimal", Optional},
    {"ValorPrestacaoServico", "decimal", Optional},
    {"ValorTotalAReceber", "decimal", Optional},
};
// Embarcador.Frota.Equipamento
constexpr wire::ElementDef C33[] = {
    {"AnoFabricacao", "int", Optional},
    {"AnoModelo", "int", Optional},
    {"Ativo", "boolean", Optional},
    {"CapacidadeTanque", "decimal", Optional},
    {"CentroResultado", "Embarcador.Financeiro.CentroResultado", Optional | Nillable},
    {"Chassi", "string", Optional | Nillable},
    {"Codigo", "int", Optional},
    {"Cor", "string", Optional | Nillable},
    {"DataAquisicao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Hodometro", "decimal", Optional},
    {"Horimetro", "decimal", Optional},
    {"Marca", "string", Optional | Nillable},
    {"Modelo", "string", Optional | Nillable},
    {"Numero", "string", Optional | Nillable},
    {"Renavan", "string", Optional | Nillable},
    {"Segmento", "string", Optional | Nillable},
};
// Embarcador.Frota.Marca
constexpr wire::ElementDef C34[] = {
    {"Ativo", "boolean", Optional},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"TipoVeiculo", "Embarcador.Enumeradores.TipoVeiculo", Optional},
};
// Embarcador.Frota.Modelo
constexpr wire::ElementDef C35[] = {
    {"Ativo", "boolean", Optional},
    {"CodigoFIPE", "string", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Marca", "Embarcador.Frota.Marca", Optional | Nillable},
    {"NumeroEixos", "int", Optional},
    {"PossuiArla32", "boolean", Optional},
};
// Embarcador.Frota.Proprietario
constexpr wire::ElementDef C36[] = {
    {"CIOT", "string", Optional | Nillable},
    {"FornecedorValePedagio", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"NumeroCompraValePedagio", "string", Optional | Nillable},
    {"ResponsavelValePedagio", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"TipoTACVeiculo", "Zuzarez.Enumeradores.TipoProprietarioVeiculo", Optional},
    {"TransportadorTerceiro", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"ValorValePedagio", "decimal", Optional},
};
// Embarcador.Frota.SegmentoVeiculo
constexpr wire::ElementDef C37[] = {
    {"Codigo", "int", Optional},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Frota.TecnologiaRastreador
constexpr wire::ElementDef C38[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"CodigoInterno", "int", Optional},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Frota.TipoComunicacaoRastreador
constexpr wire::ElementDef C39[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Frota.Veiculo
constexpr wire::ElementDef C40[] = {
    {"Anexos", "list of Embarcador.Carga.Anexo", Optional | Nillable},
    {"AnoFabricacao", "int", Optional},
    {"AnoModelo", "int", Optional},
    {"Ativo", "boolean", Optional},
    {"CapacidadeKG", "int", Optional},
    {"CapacidadeM3", "int", Optional},
    {"CapacidadeMaximaTanque", "decimal", Optional},
    {"CentroResultado", "Embarcador.Financeiro.CentroResultado", Optional | Nillable},
    {"Codigo", "int", Optional},
    {"Cor", "string", Optional | Nillable},
    {"DataAquisicao", "string", Optional | Nillable},
    {"DataRetiradaCtrn", "string", Optional | Nillable},
    {"DataSuspensaoFim", "string", Optional | Nillable},
    {"DataSuspensaoInicio", "string", Optional | Nillable},
    {"DataValidadeGR", "string", Optional | Nillable},
    {"DescricaoMarcaVeiculo", "string", Optional | Nillable},
    {"DescricaoModeloVeiculo", "string", Optional | Nillable},
    {"Equipamentos", "list of Embarcador.Frota.Equipamento", Optional | Nillable},
    {"GrupoPessoaSegmento", "Embarcador.Pessoas.GrupoPessoa", Optional | Nillable},
    {"KilometragemAtual", "int", Optional},
    {"MaxGross", "int", Optional},
    {"Modelo", "Embarcador.Frota.Modelo", Optional | Nillable},
    {"ModeloVeicular", "Embarcador.Carga.ModeloVeicular", Optional | Nillable},
    {"MotivoBloqueio", "string", Optional | Nillable},
    {"Motoristas", "list of Embarcador.Carga.Motorista", Optional | Nillable},
    {"NumeroCartaoValePedagio", "string", Optional | Nillable},
    {"NumeroChassi", "string", Optional | Nillable},
    {"NumeroContainer", "string", Optional | Nillable},
    {"NumeroEquipamentoRastreador", "string", Optional | Nillable},
    {"NumeroFrota", "string", Optional | Nillable},
    {"NumeroMotor", "string", Optional | Nillable},
    {"OrdemReboque", "int", Optional},
    {"Placa", "string", Optional | Nillable},
    {"PossuiRastreador", "boolean", Optional},
    {"PossuiTagValePedagio", "boolean", Optional | Nillable},
    {"Proprietario", "Embarcador.Frota.Proprietario", Optional | Nillable},
    {"RNTC", "string", Optional | Nillable},
    {"Reboques", "list of Embarcador.Frota.Veiculo", Optional | Nillable},
    {"Renavam", "string", Optional | Nillable},
    {"SegmentoVeiculo", "Embarcador.Frota.SegmentoVeiculo", Optional | Nillable},
    {"Tara", "int", Optional},
    {"TaraContainer", "int", Optional},
    {"TecnologiaRastreador", "Embarcador.Frota.TecnologiaRastreador", Optional | Nillable},
    {"TipoCarroceria", "Embarcador.Enumeradores.TipoCarroceria", Optional},
    {"TipoComunicacaoRastreador", "Embarcador.Frota.TipoComunicacaoRastreador", Optional | Nillable},
    {"TipoPropriedadeVeiculo", "Embarcador.Enumeradores.TipoPropriedadeVeiculo", Optional},
    {"TipoRodado", "Embarcador.Enumeradores.TipoRodado", Optional},
    {"TipoTagValePedagio", "Embarcador.Enumeradores.ModoCompraValePedagioTarget", Optional | Nillable},
    {"TipoVeiculo", "Embarcador.Enumeradores.TipoVeiculo", Optional},
    {"Transportador", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"UF", "string", Optional | Nillable},
    {"ValorContainerAverbacao", "decimal", Optional},
    {"XCampo", "string", Optional | Nillable},
    {"XTexto", "string", Optional | Nillable},
};
// Embarcador.ICMS.ICMS
constexpr wire::ElementDef C41[] = {
    {"Aliquota", "decimal", Optional},
    {"CST", "string", Optional | Nillable},
    {"ExibirNaDacte", "boolean", Optional},
    {"IncluirICMSBC", "boolean", Optional},
    {"ObservacaoCTe", "string", Optional | Nillable},
    {"PercentualInclusaoBC", "decimal", Optional},
    {"PercentualReducaoBC", "decimal", Optional},
    {"SimplesNacional", "boolean", Optional},
    {"ValorBaseCalculoICMS", "decimal", Optional},
    {"ValorCreditoPresumido", "decimal", Optional},
    {"ValorICMS", "decimal", Optional},
    {"ValorTotalTributos", "decimal", Optional},
};
// Embarcador.ISS.ISS
constexpr wire::ElementDef C42[] = {
    {"Aliquota", "decimal", Optional},           {"IncluirISSBaseCalculo", "boolean", Optional},
    {"PercentualRetencao", "decimal", Optional}, {"ValorBaseCalculoISS", "decimal", Optional},
    {"ValorISS", "decimal", Optional},           {"ValorRetencaoISS", "decimal", Optional},
};
// Embarcador.Carga.Carregamento
constexpr wire::ElementDef C43[] = {
    {"BlocosPedidosCarregamento", "list of Embarcador.Pedido.BlocosPedidosCarregamento", Optional | Nillable},
    {"CodigoIntegracaoFilial", "string", Optional | Nillable},
    {"CodigoIntegracaoTipoCarga", "string", Optional | Nillable},
    {"CodigoIntegracaoTipoOperacao", "string", Optional | Nillable},
    {"CodigoModeloVeicular", "string", Optional | Nillable},
    {"Motorista", "Embarcador.Carga.Motorista", Optional | Nillable},
    {"NumeroCarregamento", "string", Optional | Nillable},
    {"Observacao", "string", Optional | Nillable},
    {"ProtocoloCarregamento", "int", Optional},
    {"ProtocoloIntegracaoCarga", "int", Optional},
    {"ProtocoloPreCarga", "string", Optional | Nillable},
    {"ProtocolosPedidos", "list of int", Optional | Nillable},
    {"Reboque1", "Embarcador.Frota.Veiculo", Optional | Nillable},
    {"Veiculo", "Embarcador.Frota.Veiculo", Optional | Nillable},
};
// Embarcador.Pedido.BlocosPedidosCarregamento
constexpr wire::ElementDef C44[] = {
    {"BlocosCarregamento", "list of Embarcador.Carga.MontagemCarga.BlocoCarregamento", Optional | Nillable},
    {"ProtocoloPedido", "int", Optional},
};
// Embarcador.Carga.MontagemCarga.BlocoCarregamento
constexpr wire::ElementDef C45[] = {
    {"Bloco", "string", Optional | Nillable},
    {"Codigo", "int", Optional},
};
// Embarcador.Carga.CarregamentoPreCarga
constexpr wire::ElementDef C46[] = {
    {"Motoristas", "list of Embarcador.Carga.Motorista", Optional | Nillable},
    {"NumeroPreCarga", "string", Optional | Nillable},
    {"Transportador", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"Veiculo", "Embarcador.Frota.Veiculo", Optional | Nillable},
};
// Embarcador.Carga.AgrupamentoCarga
constexpr wire::ElementDef C47[] = {
    {"ProtocoloCargaAgrupadora", "int", Optional},
    {"ProtocoloCargasAgrupadas", "list of int", Optional | Nillable},
};
// Embarcador.Carga.Distribuicao
constexpr wire::ElementDef C48[] = {
    {"TipoOperacao", "Embarcador.Carga.TipoOperacao", Optional | Nillable},
    {"TransportadorDistribuidor", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"Veiculo", "Embarcador.Frota.Veiculo", Optional | Nillable},
};
// Embarcador.Carga.CargaPedidoProduto
constexpr wire::ElementDef C49[] = {
    {"NumeroLotePedidoProdutoLote", "string", Optional | Nillable},
    {"PesoTotalEmbalagem", "decimal", Optional},
    {"PesoUnitario", "decimal", Optional},
    {"Produto", "string", Optional | Nillable},
    {"Quantidade", "decimal", Optional},
    {"QuantidadePlanejada", "decimal", Optional},
    {"Valor", "decimal", Optional},
    {"ValorUnitario", "decimal", Optional},
};
// Embarcador.Carga.EDINotfis
constexpr wire::ElementDef C50[] = {
    {"DataCriacaoEDI", "string", Optional | Nillable},
    {"EDI", "string", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
};
// Embarcador.Carga.TipoCargaEmbarcador
constexpr wire::ElementDef C51[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", "list of string", Optional | Nillable},
    {"ClasseONU", "string", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"CodigoPSNONU", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"ObservacaoONU", "string", Optional | Nillable},
    {"SequenciaONU", "string", Optional | Nillable},
};
// Embarcador.Carga.BlocoCarregamento
constexpr wire::ElementDef C52[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Carga.CentroCusto
constexpr wire::ElementDef C53[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Carga.Doca
constexpr wire::ElementDef C54[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
};
// Embarcador.Carga.EmpresaResponsavel
constexpr wire::ElementDef C55[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Carga.FaixaTemperatura
constexpr wire::ElementDef C56[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Carga.TipoDetalhe
constexpr wire::ElementDef C57[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Carga.PropostaComercial
constexpr wire::ElementDef C58[] = {
    {"CodigoIntegracao", "int", Optional},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Carga.Porto
constexpr wire::ElementDef C59[] = {
    {"AtivarDespachanteComoConsignatario", "boolean", Optional},
    {"Atualizar", "boolean", Optional},
    {"Codigo", "int", Optional},
    {"CodigoDocumento", "string", Optional | Nillable},
    {"CodigoIATA", "string", Optional | Nillable},
    {"CodigoIntegracao", "int", Optional},
    {"CodigoMercante", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", "int", Optional | Nillable},
    {"Empresa", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"InativarCadastro", "boolean", Optional},
    {"Localidade", "Embarcador.Localidade.Endereco", Optional | Nillable},
    {"QuantidadeHorasFaturamentoAutomatico", "int", Optional},
};
// Embarcador.Carga.TerminalPorto
constexpr wire::ElementDef C60[] = {
    {"Atualizar", "boolean", Optional},
    {"Codigo", "int", Optional},
    {"CodigoDocumento", "string", Optional | Nillable},
    {"CodigoIntegracao", "int", Optional},
    {"CodigoMercante", "string", Optional | Nillable},
    {"CodigoObservacaoContribuinte", "string", Optional | Nillable},
    {"CodigoTerminal", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"InativarCadastro", "boolean", Optional},
    {"Porto", "Embarcador.Carga.Porto", Optional | Nillable},
    {"QuantidadeDiasEnvioDocumentacao", "int", Optional},
    {"Terminal", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
};
// Embarcador.Carga.Navio
constexpr wire::ElementDef C61[] = {
    {"Atualizar", "boolean", Optional},
    {"Codigo", "int", Optional},
    {"CodigoDocumento", "string", Optional | Nillable},
    {"CodigoEmbarcacao", "string", Optional | Nillable},
    {"CodigoIMO", "string", Optional | Nillable},
    {"CodigoIRIN", "string", Optional | Nillable},
    {"CodigoIntegracao", "int", Optional},
    {"Descricao", "string", Optional | Nillable},
    {"InativarCadastro", "boolean", Optional},
    {"TipoEmbarcacao", "Embarcador.Enumeradores.TipoEmbarcacao", Optional},
};
// Embarcador.Carga.Viagem
constexpr wire::ElementDef C62[] = {
    {"Atualizar", "boolean", Optional},
    {"Codigo", "int", Optional},
    {"CodigoIntegracao", "int", Optional},
    {"DataDeadLine", "string", Optional | Nillable},
    {"DataPrevisaoChegadaNavio", "string", Optional | Nillable},
    {"DataPrevisaoSaidaNavio", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Direcao", "Embarcador.Enumeradores.DirecaoViagemMultimodal", Optional},
    {"ETAConfirmado", "boolean", Optional},
    {"ETSConfirmado", "boolean", Optional},
    {"InativarCadastro", "boolean", Optional},
    {"Navio", "Embarcador.Carga.Navio", Optional | Nillable},
    {"NumeroViagem", "int", Optional},
    {"PortoAtracacao", "Embarcador.Carga.Porto", Optional | Nillable},
    {"Schedules", "list of Embarcador.Carga.Schedule", Optional | Nillable},
    {"TerminalAtracacao", "Embarcador.Carga.TerminalPorto", Optional | Nillable},
};
// Embarcador.Carga.Schedule
constexpr wire::ElementDef C63[] = {
    {"Atualizar", "boolean", Optional},
    {"DataDeadLine", "string", Optional | Nillable},
    {"DataPrevisaoChegadaNavio", "string", Optional | Nillable},
    {"DataPrevisaoSaidaNavio", "string", Optional | Nillable},
    {"ETAConfirmado", "boolean", Optional},
    {"ETSConfirmado", "boolean", Optional},
    {"InativarCadastro", "boolean", Optional},
    {"PortoAtracacao", "Embarcador.Carga.Porto", Optional | Nillable},
    {"TerminalAtracacao", "Embarcador.Carga.TerminalPorto", Optional | Nillable},
};
// Embarcador.Carga.Transbordo
constexpr wire::ElementDef C64[] = {
    {"CodigoIntegracao", "int", Optional},
    {"Navio", "Embarcador.Carga.Navio", Optional | Nillable},
    {"Porto", "Embarcador.Carga.Porto", Optional | Nillable},
    {"Sequencia", "int", Optional},
    {"Terminal", "Embarcador.Carga.TerminalPorto", Optional | Nillable},
    {"Viagem", "Embarcador.Carga.Viagem", Optional | Nillable},
};
// Embarcador.Carga.Container
constexpr wire::ElementDef C65[] = {
    {"Atualizar", "boolean", Optional},
    {"Codigo", "int", Optional},
    {"CodigoIntegracao", "int", Optional},
    {"DencidadeProduto", "decimal", Optional},
    {"Descricao", "string", Optional | Nillable},
    {"InativarCadastro", "boolean", Optional},
    {"Lacre1", "string", Optional | Nillable},
    {"Lacre2", "string", Optional | Nillable},
    {"Lacre3", "string", Optional | Nillable},
    {"Numero", "string", Optional | Nillable},
    {"PesoLiquido", "decimal", Optional},
    {"Tara", "int", Optional},
    {"TipoContainer", "Embarcador.Carga.TipoContainer", Optional | Nillable},
    {"TipoPropriedade", "Embarcador.Enumeradores.TipoPropriedadeContainer", Optional},
    {"Volume", "decimal", Optional},
};
// Embarcador.Carga.TipoContainer
constexpr wire::ElementDef C66[] = {
    {"Atualizar", "boolean", Optional},
    {"Codigo", "int", Optional},
    {"CodigoDocumento", "string", Optional | Nillable},
    {"CodigoIntegracao", "int", Optional},
    {"Descricao", "string", Optional | Nillable},
    {"FFE", "string", Optional | Nillable},
    {"InativarCadastro", "boolean", Optional},
    {"MetrosCubicos", "decimal", Optional},
    {"PesoLiquido", "decimal", Optional},
    {"PesoMaximo", "decimal", Optional},
    {"TEU", "string", Optional | Nillable},
    {"Tara", "decimal", Optional},
    {"Valor", "decimal", Optional},
};
// Embarcador.Documentos.Documentacao
constexpr wire::ElementDef C67[] = {
    {"CPFOperadorCarga", "string", Optional | Nillable},
    {"CargaIMO", "boolean", Optional},
    {"DataGeracao", "string", Optional | Nillable},
    {"EmailOperadorCarga", "string", Optional | Nillable},
    {"EmailOperadorTrakingDocumentacao", "string", Optional | Nillable},
    {"NomeOperadorCarga", "string", Optional | Nillable},
    {"PortoDestino", "Embarcador.Carga.Porto", Optional | Nillable},
    {"PortoOrigem", "Embarcador.Carga.Porto", Optional | Nillable},
    {"Protocolo", "long", Optional},
    {"SituacaoTrackingDocumentacao", "Embarcador.Enumeradores.SituacaoTrackingDocumentacao", Optional},
    {"TipoIMO", "Embarcador.Enumeradores.TipoIMO", Optional},
    {"TipoTrackingDocumentacao", "Embarcador.Enumeradores.TipoTrackingDocumentacao", Optional},
    {"Viagem", "Embarcador.Carga.Viagem", Optional | Nillable},
};
// Embarcador.Documentos.Protocolos
constexpr wire::ElementDef C68[] = {
    {"Protocolo", "long", Optional},
};
// Embarcador.Filial.Filial
constexpr wire::ElementDef C69[] = {
    {"Ativo", "boolean", Optional},
    {"CNPJ", "string", Optional | Nillable},
    {"CodigoAtividade", "int", Optional},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Endereco", "Embarcador.Localidade.Endereco", Optional | Nillable},
    {"TipoFilial", "Embarcador.Enumeradores.TipoFilial", Optional},
};
// Embarcador.Logistica.Fronteira
constexpr wire::ElementDef C70[] = {
    {"CodigoFronteiraEmbarcador", "string", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"FronteiraOutroLado", "Embarcador.Logistica.Fronteira", Optional | Nillable},
    {"Localidade", "ObjetosDeValor.Localidade", Optional | Nillable},
};
// Embarcador.Carga.Funcionario
constexpr wire::ElementDef C71[] = {
    {"CNPJ", "string", Optional | Nillable},
    {"CPF", "string", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Email", "string", Optional | Nillable},
    {"Login", "string", Optional | Nillable},
    {"Nome", "string", Optional | Nillable},
    {"PerfilAcesso", "Embarcador.Usuarios.PerfilAcesso", Optional | Nillable},
    {"RG", "string", Optional | Nillable},
    {"Telefone", "string", Optional | Nillable},
    {"TipoComercial", "Embarcador.Enumeradores.TipoComercial", Optional},
};
// Embarcador.Usuarios.PerfilAcesso
constexpr wire::ElementDef C72[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"HorarioFinalAcesso", "string", Optional | Nillable},
    {"HorarioInicioAcesso", "string", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"Situacao", "string", Optional | Nillable},
};
// Embarcador.Carga.FreteNegociado
constexpr wire::ElementDef C73[] = {
    {"Aprovadores", "list of Embarcador.Carga.FreteNegociadoAprovador", Optional | Nillable},
    {"CPFOperador", "string", Optional | Nillable},
    {"NomeOperador", "string", Optional | Nillable},
};
// Embarcador.Carga.FreteNegociadoAprovador
constexpr wire::ElementDef C74[] = {
    {"CPF", "string", Optional | Nillable},
    {"Nome", "string", Optional | Nillable},
};
// Embarcador.Carga.Averbacao
constexpr wire::ElementDef C75[] = {
    {"CNPJResponsavel", "string", Optional | Nillable}, {"CNPJSeguradora", "string", Optional | Nillable},
    {"NomeSeguradora", "string", Optional | Nillable},  {"NumeroApolice", "string", Optional | Nillable},
    {"NumeroAverbacao", "string", Optional | Nillable},
};
// Embarcador.NFe.NotaFiscal
constexpr wire::ElementDef C76[] = {
    {"AliquotaICMS", "decimal", Optional},
    {"BaseCalculoICMS", "decimal", Optional},
    {"BaseCalculoST", "decimal", Optional},
    {"CFOPPredominante", "string", Optional | Nillable},
    {"Canhoto", "Embarcador.NFe.Canhoto", Optional | Nillable},
    {"Chave", "string", Optional | Nillable},
    {"ChaveCTe", "string", Optional | Nillable},
    {"ClassificacaoNFe", "Embarcador.Enumeradores.ClassificacaoNFe", Optional | Nillable},
    {"CodigoIntegracaoCliente", "string", Optional | Nillable},
    {"CodigoProduto", "string", Optional | Nillable},
    {"Contabilizacao", "Embarcador.NFe.NotaFiscalContabilizacao", Optional | Nillable},
    {"Containeres", "list of Embarcador.Carga.Container", Optional | Nillable},
    {"Cubagem", "decimal", Optional},
    {"DataEmissao", "string", Optional | Nillable},
    {"DataEmissaoDT", "string", Optional | Nillable},
    {"DataHoraCriacaoEmbrcador", "string", Optional | Nillable},
    {"DataPrevisao", "string", Optional | Nillable},
    {"DescricaoMercadoria", "string", Optional | Nillable},
    {"Destinatario", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"DocumentoRecebidoViaNOTFIS", "boolean", Optional},
    {"Emitente", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Expedidor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"GrauRisco", "string", Optional | Nillable},
    {"IBGEInicioPrestacao", "string", Optional | Nillable},
    {"InformacoesComplementares", "string", Optional | Nillable},
    {"KMRota", "decimal", Optional},
    {"MasterBL", "string", Optional | Nillable},
    {"MetroCubico", "decimal", Optional},
    {"ModalidadeFrete", "Embarcador.Enumeradores.ModalidadePagamentoFrete", Optional},
    {"Modelo", "string", Optional | Nillable},
    {"ModeloVeicular", "string", Optional | Nillable},
    {"NCMPredominante", "string", Optional | Nillable},
    {"NaturezaOP", "string", Optional | Nillable},
    {"Numero", "int", Optional},
    {"NumeroCanhoto", "string", Optional | Nillable},
    {"NumeroCarregamento", "string", Optional | Nillable},
    {"NumeroControleCliente", "string", Optional | Nillable},
    {"NumeroDT", "string", Optional | Nillable},
    {"NumeroDocumentoEmbarcador", "string", Optional | Nillable},
    {"NumeroOutroDocumento", "string", Optional | Nillable},
    {"NumeroPedido", "string", Optional | Nillable},
    {"NumeroReferenciaEDI", "string", Optional | Nillable},
    {"NumeroRomaneio", "string", Optional | Nillable},
    {"NumeroSolicitacao", "string", Optional | Nillable},
    {"NumeroTransporte", "string", Optional | Nillable},
    {"ObsPlaca", "string", Optional | Nillable},
    {"ObsTransporte", "string", Optional | Nillable},
    {"Observacao", "string", Optional | Nillable},
    {"PINSuframa", "string", Optional | Nillable},
    {"PesoAferido", "decimal", Optional},
    {"PesoBruto", "decimal", Optional},
    {"PesoLiquido", "decimal", Optional},
    {"PesoMiligrama", "string", Optional | Nillable},
    {"Produtos", "list of Embarcador.Pedido.Produto", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"QuantidadePallets", "decimal", Optional},
    {"Recebedor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Rota", "string", Optional | Nillable},
    {"Serie", "string", Optional | Nillable},
    {"SituacaoNFeSefaz", "Embarcador.Enumeradores.SituacaoNFeSefaz", Optional},
    {"SubRota", "string", Optional | Nillable},
    {"TipoCarga", "Embarcador.Carga.TipoCargaEmbarcador", Optional | Nillable},
    {"TipoDeCarga", "string", Optional | Nillable},
    {"TipoDocumento", "string", Optional | Nillable},
    {"TipoOperacao", "string", Optional | Nillable},
    {"TipoOperacaoNotaFiscal", "Embarcador.Enumeradores.TipoOperacaoNotaFiscal", Optional},
    {"Tomador", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Transportador", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"Ultimos7DigitosNumeroPedido", "string", Optional | Nillable},
    {"Valor", "decimal", Optional},
    {"ValorCOFINS", "decimal", Optional},
    {"ValorComponenteAdValorem", "decimal", Optional},
    {"ValorComponenteAdicionalEntrega", "decimal", Optional},
    {"ValorComponenteDescarga", "decimal", Optional},
    {"ValorComponenteFreteCrossDocking", "decimal", Optional},
    {"ValorComponentePedagio", "decimal", Optional},
    {"ValorDesconto", "decimal", Optional},
    {"ValorFrete", "decimal", Optional},
    {"ValorFreteLiquido", "decimal", Optional},
    {"ValorICMS", "decimal", Optional},
    {"ValorIPI", "decimal", Optional},
    {"ValorImpostoImportacao", "decimal", Optional},
    {"ValorOutros", "decimal", Optional},
    {"ValorPIS", "decimal", Optional},
    {"ValorST", "decimal", Optional},
    {"ValorSeguro", "decimal", Optional},
    {"ValorTotalProdutos", "decimal", Optional},
    {"Veiculo", "Embarcador.Frota.Veiculo", Optional | Nillable},
    {"Volumes", "list of Embarcador.NFe.Volume", Optional | Nillable},
    {"VolumesTotal", "decimal", Optional},
};
// Embarcador.NFe.NotaFiscalContabilizacao
constexpr wire::ElementDef C77[] = {
    {"CFOPEntrada", "string", Optional | Nillable},
    {"CalcularPisCofins", "boolean", Optional},
    {"CodigoEmpresa", "int", Optional},
    {"CodigoTransacaoRecebimento", "string", Optional | Nillable},
    {"CodigoUnicoNF", "string", Optional | Nillable},
    {"ContaTransacao", "string", Optional | Nillable},
    {"DataContabilizacao", "string", Optional | Nillable},
    {"DataOrdemVenda", "string", Optional | Nillable},
    {"DataRecebimentoFisico", "string", Optional | Nillable},
    {"Especie", "string", Optional | Nillable},
    {"EstruturaVenda", "string", Optional | Nillable},
    {"ItemFrete", "string", Optional | Nillable},
    {"NomeEmpresa", "string", Optional | Nillable},
    {"NumeroRecebimento", "int", Optional},
    {"OrdemVenda", "string", Optional | Nillable},
    {"ReversaoRecebimento", "boolean", Optional},
    {"TransacaoRecebimento", "string", Optional | Nillable},
    {"UC", "string", Optional | Nillable},
};
// Embarcador.NFe.Volume
constexpr wire::ElementDef C78[] = {
    {"Especie", "string", Optional | Nillable},
    {"MarcaVolume", "string", Optional | Nillable},
    {"Numeracao", "string", Optional | Nillable},
    {"NumeroLacre", "string", Optional | Nillable},
    {"PesoBruto", "decimal", Optional},
    {"PesoLiquido", "decimal", Optional},
    {"Quantidade", "int", Optional},
};
// Embarcador.NFe.Canhoto
constexpr wire::ElementDef C79[] = {
    {"ChaveAcesso", "string", Optional | Nillable},
    {"DataEntregaNota", "string", Optional | Nillable},
    {"DataEnvioCanhoto", "string", Optional | Nillable},
    {"ImagemCanhotoBase64", "string", Optional | Nillable},
    {"Latitude", "string", Optional | Nillable},
    {"Longitude", "string", Optional | Nillable},
    {"NomeImagemCanhoto", "string", Optional | Nillable},
    {"Observacao", "string", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"SituacaoCanhoto", "Embarcador.Enumeradores.SituacaoCanhoto", Optional},
    {"SituacaoDigitalizacaoCanhoto", "Embarcador.Enumeradores.SituacaoDigitalizacaoCanhoto", Optional},
    {"TipoCanhoto", "Embarcador.Enumeradores.TipoCanhoto", Optional},
};
// Embarcador.Pedido.Produto
constexpr wire::ElementDef C80[] = {
    {"Altura", "decimal", Optional},
    {"AlturaCM", "decimal", Optional},
    {"Atualizar", "boolean", Optional},
    {"CSTICMS", "string", Optional | Nillable},
    {"Camada", "decimal", Optional},
    {"Canal", "string", Optional | Nillable},
    {"CanalDistribuicao", "string", Optional | Nillable},
    {"ClasseLogistica", "string", Optional | Nillable},
    {"Codigo", "int", Optional},
    {"CodigoDocumentacao", "string", Optional | Nillable},
    {"CodigoEAN", "string", Optional | Nillable},
    {"CodigoGrupoProduto", "string", Optional | Nillable},
    {"CodigoNCM", "string", Optional | Nillable},
    {"CodigoNFCI", "string", Optional | Nillable},
    {"CodigoOrganizacao", "string", Optional | Nillable},
    {"CodigoProduto", "string", Optional | Nillable},
    {"CodigocEAN", "string", Optional | Nillable},
    {"Comprimento", "decimal", Optional},
    {"ComprimentoCM", "decimal", Optional},
    {"DescricaoGrupoProduto", "string", Optional | Nillable},
    {"DescricaoProduto", "string", Optional | Nillable},
    {"EnderecoProduto", "Embarcador.Produtos.EnderecoProduto", Optional | Nillable},
    {"Filiais", "list of WebService.Pedido.Filiais", Optional | Nillable},
    {"FinalidadeProduto", "Embarcador.Pedido.FinalidadeProduto", Optional | Nillable},
    {"IdDemanda", "string", Optional | Nillable},
    {"Imuno", "int", Optional | Nillable},
    {"InativarCadastro", "boolean", Optional},
    {"Largura", "decimal", Optional},
    {"LarguraCM", "decimal", Optional},
    {"Lastro", "decimal", Optional},
    {"LinhaSeparacao", "Embarcador.Pedido.LinhaSeparacao", Optional | Nillable},
    {"MarcaProduto", "Embarcador.Pedido.MarcaProduto", Optional | Nillable},
    {"MetroCubito", "decimal", Optional},
    {"Observacao", "string", Optional | Nillable},
    {"ObservacaoCarga", "string", Optional | Nillable},
    {"Organizacao", "list of WebService.Pedido.Organizacao", Optional | Nillable},
    {"OrigemMercadoria", "string", Optional | Nillable},
    {"PalletFechado", "boolean", Optional},
    {"PesoLiquidoUnitario", "decimal", Optional},
    {"PesoTotalEmbalagem", "decimal", Optional},
    {"PesoUnitario", "decimal", Optional},
    {"ProdutoDivisoesCapacidade", "list of Embarcador.Pedido.ProdutoDivisaoCapacidade", Optional | Nillable},
    {"ProdutoLotes", "list of Embarcador.NFe.Lote", Optional | Nillable},
    {"QtdPalet", "decimal", Optional},
    {"Quantidade", "decimal", Optional},
    {"QuantidadeCaixa", "int", Optional},
    {"QuantidadeCaixaPorPallet", "int", Optional},
    {"QuantidadeCaixasVazias", "int", Optional},
    {"QuantidadeCaixasVaziasPlanejadas", "int", Optional},
    {"QuantidadeEmbalagem", "decimal", Optional},
    {"QuantidadePallet", "decimal", Optional},
    {"QuantidadePlanejada", "decimal", Optional},
    {"QuantidadePorCaixa", "int", Optional},
    {"Setor", "string", Optional | Nillable},
    {"SetorLogistica", "string", Optional | Nillable},
    {"SiglaModalidade", "string", Optional | Nillable},
    {"SiglaUnidade", "string", Optional | Nillable},
    {"TemperaturaTransporte", "string", Optional | Nillable},
    {"TipoEmbalagem", "Embarcador.Pedido.TipoEmbalagem", Optional | Nillable},
    {"UnidadeMedida", "string", Optional | Nillable},
    {"ValorDesconto", "decimal", Optional},
    {"ValorTotal", "decimal", Optional},
    {"ValorUnitario", "decimal", Optional},
};
// Embarcador.NFe.Lote
constexpr wire::ElementDef C81[] = {
    {"DataFabricacao", "dateTime", Optional},
    {"DataValidade", "dateTime", Optional},
    {"NumeroLote", "string", Optional | Nillable},
    {"QuantidadeLote", "decimal", Optional},
};
// Embarcador.Pedido.ProdutoDivisaoCapacidade
constexpr wire::ElementDef C82[] = {
    {"Capacidade", "decimal", Optional},
    {"Coluna", "int", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Piso", "int", Optional | Nillable},
    {"Quantidade", "decimal", Optional},
    {"QuantidadePlanejada", "decimal", Optional},
    {"UnidadeDeMedida", "Embarcador.Carga.UnidadeDeMedida", Optional | Nillable},
};
// WebService.Pedido.Filiais
constexpr wire::ElementDef C83[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"NCM", "string", Optional | Nillable},
    {"Situacao", "Embarcador.Enumeradores.SituacaoFilial", Optional},
    {"UsoMaterial", "Embarcador.Enumeradores.UsoMaterial", Optional},
};
// WebService.Pedido.Organizacao
constexpr wire::ElementDef C84[] = {
    {"Canal", "string", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"DescricaoHierarquia", "string", Optional | Nillable},
    {"Hierarquia", "string", Optional | Nillable},
    {"Nivel", "string", Optional | Nillable},
    {"Setor", "string", Optional | Nillable},
};
// Embarcador.Pedido.FinalidadeProduto
constexpr wire::ElementDef C85[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"PlanoContaCredito", "Embarcador.Financeiro.PlanoDeConta", Optional | Nillable},
    {"PlanoContaDebito", "Embarcador.Financeiro.PlanoDeConta", Optional | Nillable},
};
// Embarcador.Pedido.LinhaSeparacao
constexpr wire::ElementDef C86[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Filial", "Embarcador.Filial.Filial", Optional | Nillable},
    {"NivelPrioridade", "int", Optional},
    {"Roteiriza", "boolean", Optional},
};
// Embarcador.Produtos.EnderecoProduto
constexpr wire::ElementDef C87[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Filial", "Embarcador.Filial.Filial", Optional | Nillable},
    {"NivelPrioridade", "int", Optional},
};
// Embarcador.Pedido.MarcaProduto
constexpr wire::ElementDef C88[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Pedido.TipoEmbalagem
constexpr wire::ElementDef C89[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Pedido.CanalEntrega
constexpr wire::ElementDef C90[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Filial", "Embarcador.Filial.Filial", Optional | Nillable},
};
// Embarcador.Pedido.CanalVenda
constexpr wire::ElementDef C91[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Filial", "Embarcador.Filial.Filial", Optional | Nillable},
};
// Embarcador.Pedido.Deposito
constexpr wire::ElementDef C92[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.Pedido.RateioFreteProduto
constexpr wire::ElementDef C93[] = {
    {"ChaveNFe", "string", Optional | Nillable},
    {"CodigoProduto", "string", Optional | Nillable},
    {"DescricaoProduto", "string", Optional | Nillable},
    {"ListaRateioComponentes", "list of Embarcador.Pedido.RateioFreteProdutoComponentes", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"NumeroPedido", "string", Optional | Nillable},
    {"ValorRateado", "decimal", Optional},
    {"ValorRateadoFreteLiquido", "decimal", Optional},
    {"ValorRateadoICMS", "decimal", Optional},
    {"ValorRateadoValePedagio", "decimal", Optional},
};
// Embarcador.Pedido.RateioFreteProdutoComponentes
constexpr wire::ElementDef C94[] = {
    {"CodigoIntegracaoComponente", "string", Optional | Nillable},
    {"DescricaoComponente", "string", Optional | Nillable},
    {"ValorRateadoComponete", "decimal", Optional},
};
// Embarcador.CTe.CTe
constexpr wire::ElementDef C95[] = {
    {"CFOP", "int", Optional},
    {"CTeAnulacao", "Embarcador.CTe.CTeAnulacao", Optional | Nillable},
    {"CTeComplementar", "Embarcador.CTe.CTeComplementar", Optional | Nillable},
    {"CTeSubstituicao", "Embarcador.CTe.CTeSubstituicao", Optional | Nillable},
    {"Chave", "string", Optional | Nillable},
    {"ChaveCTEReferenciado", "string", Optional | Nillable},
    {"ChaveCTeComplementado", "string", Optional | Nillable},
    {"Codigo", "int", Optional},
    {"CodigoDuplicado", "int", Optional},
    {"Containers", "list of Embarcador.CTe.ModalAquaviarioContainer", Optional | Nillable},
    {"DataCancelamento", "dateTime", Optional | Nillable},
    {"DataEmissao", "dateTime", Optional},
    {"Destinatario", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"DetalhesRetira", "string", Optional | Nillable},
    {"DocumentosAnteriores", "list of Embarcador.CTe.DocumentoAnterior", Optional | Nillable},
    {"DocumentosAnterioresDePapel", "list of Embarcador.CTe.DocumentoAnteriorPapel", Optional | Nillable},
    {"Duplicata", "Embarcador.CTe.Duplicata", Optional | Nillable},
    {"Emitente", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"Expedidor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"IndicadorGlobalizado", "Zuzarez.Enumeradores.OpcaoSimNao", Optional},
    {"IndicadorIETomador", "Embarcador.Enumeradores.IndicadorIE", Optional | Nillable},
    {"InformacaoAdicionalContribuinte", "string", Optional | Nillable},
    {"InformacaoAdicionalFisco", "string", Optional | Nillable},
    {"InformacaoCarga", "Embarcador.CTe.InformacaoCarga", Optional | Nillable},
    {"InformacaoModal", "Embarcador.CTe.InformacaoModal", Optional | Nillable},
    {"LocalidadeFimPrestacao", "ObjetosDeValor.Localidade", Optional | Nillable},
    {"LocalidadeInicioPrestacao", "ObjetosDeValor.Localidade", Optional | Nillable},
    {"MensagemRetornoSefaz", "string", Optional | Nillable},
    {"ModalAereo", "Embarcador.CTe.ModalAereo", Optional | Nillable},
    {"ModalAquaviario", "Embarcador.CTe.ModalAquaviario", Optional | Nillable},
    {"ModalDutoviario", "Embarcador.CTe.ModalDutoviario", Optional | Nillable},
    {"ModalFerroviario", "Embarcador.CTe.ModalFerroviario", Optional | Nillable},
    {"ModalMultimodal", "Embarcador.CTe.ModalMultimodal", Optional | Nillable},
    {"ModalRodoviario", "Embarcador.CTe.ModalRodoviario", Optional | Nillable},
    {"NFEs", "list of Embarcador.CTe.NFe", Optional | Nillable},
    {"NaturezaOP", "string", Optional | Nillable},
    {"NotasFiscais", "list of Embarcador.CTe.NotaFiscal", Optional | Nillable},
    {"Numero", "int", Optional},
    {"NumeroPedido", "string", Optional | Nillable},
    {"NumeroRomaneio", "string", Optional | Nillable},
    {"NumeroViagem", "string", Optional | Nillable},
    {"ObservacoesContribuinte", "list of Embarcador.CTe.Observacao", Optional | Nillable},
    {"ObservacoesFisco", "list of Embarcador.CTe.Observacao", Optional | Nillable},
    {"ObservacoesGeral", "Embarcador.CTe.Observacao", Optional | Nillable},
    {"OutrosDocumentos", "list of Embarcador.CTe.OutroDocumento", Optional | Nillable},
    {"PesoTotal", "decimal", Optional},
    {"ProdutosPerigosos", "list of Embarcador.CTe.ProdutoPerigoso", Optional | Nillable},
    {"Protocolo", "string", Optional | Nillable},
    {"ProtocoloCancelamentoInutilizacao", "string", Optional | Nillable},
    {"QuantidadesCarga", "list of Embarcador.CTe.QuantidadeCarga", Optional | Nillable},
    {"Recebedor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Remetente", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Retira", "boolean", Optional},
    {"Seguros", "list of Embarcador.CTe.Seguro", Optional | Nillable},
    {"Serie", "string", Optional | Nillable},
    {"SituacaoCTeSefaz", "Embarcador.Enumeradores.SituacaoCTeSefaz", Optional},
    {"TipoAmbiente", "Zuzarez.Enumeradores.TipoAmbiente", Optional},
    {"TipoCTE", "Zuzarez.Enumeradores.TipoCTE", Optional},
    {"TipoImpressao", "Zuzarez.Enumeradores.TipoImpressao", Optional},
    {"TipoModal", "Embarcador.Enumeradores.TipoModal", Optional},
    {"TipoPagamento", "Zuzarez.Enumeradores.TipoPagamento", Optional},
    {"TipoServico", "Zuzarez.Enumeradores.TipoServico", Optional},
    {"TipoTomador", "Zuzarez.Enumeradores.TipoTomador", Optional},
    {"Tomador", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"ValorFrete", "Embarcador.Frete.FreteValor", Optional | Nillable},
    {"Versao", "string", Optional | Nillable},
    {"Xml", "string", Optional | Nillable},
};
// WebService.CTe.CTe
constexpr wire::ElementDef C96[] = {
    {"Afretamento", "boolean", Optional},
    {"AliquotaCofins", "decimal", Optional},
    {"AliquotaISS", "decimal", Optional},
    {"AliquotaIcmsDestinatario", "decimal", Optional},
    {"AliquotaIcmsPobreza", "decimal", Optional},
    {"AliquotaIcmsRemetente", "decimal", Optional},
    {"AliquotaPis", "decimal", Optional},
    {"CFOP", "int", Optional},
    {"CTeFaturadoExclusivamente", "boolean", Optional},
    {"CentroResultado", "Embarcador.ConfiguracaoContabil.CentroResultado", Optional | Nillable},
    {"CentroResultadoDestinatario", "Embarcador.ConfiguracaoContabil.CentroResultado", Optional | Nillable},
    {"CentroResultadoEscrituracao", "Embarcador.ConfiguracaoContabil.CentroResultado", Optional | Nillable},
    {"Chave", "string", Optional | Nillable},
    {"ChaveCTeVinculado", "string", Optional | Nillable},
    {"Containeres", "list of Embarcador.Carga.Container", Optional | Nillable},
    {"ContasContabeis", "list of Embarcador.ConfiguracaoContabil.ContaContabil", Optional | Nillable},
    {"DataAnulacao", "string", Optional | Nillable},
    {"DataAutorizacao", "string", Optional | Nillable},
    {"DataCancelamento", "string", Optional | Nillable},
    {"DataColeta", "string", Optional | Nillable},
    {"DataETA", "string", Optional | Nillable},
    {"DataEmbarque", "string", Optional | Nillable},
    {"DataEmissao", "string", Optional | Nillable},
    {"DataEmissaoBoleto", "string", Optional | Nillable},
    {"DataEmissaoFatura", "string", Optional | Nillable},
    {"DataEmissaoMDFeVinculado", "string", Optional | Nillable},
    {"DataEntrega", "string", Optional | Nillable},
    {"DataPreviaVencimento", "string", Optional | Nillable},
    {"DataPrevisaoEntrega", "string", Optional | Nillable},
    {"Destinatario", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"DocumentoGlobalizado", "boolean", Optional},
    {"Documentos", "list of WebService.CTe.DocumentosCTe", Optional | Nillable},
    {"DocumentosAnterior", "list of WebService.CTe.CTeAnterior", Optional | Nillable},
    {"Expedidor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"FlagDebitoIcms", "boolean", Optional},
    {"FlagDebitoPisCofins", "boolean", Optional},
    {"FlagIsendoContribuicoes", "boolean", Optional},
    {"FlagIsentoIcms", "boolean", Optional},
    {"FlagIsentoPisCofins", "boolean", Optional},
    {"InticativoRetencaoIss", "boolean", Optional},
    {"ItemServico", "string", Optional | Nillable},
    {"LocalidadeFimPrestacao", "ObjetosDeValor.Localidade", Optional | Nillable},
    {"LocalidadeInicioPrestacao", "ObjetosDeValor.Localidade", Optional | Nillable},
    {"Lotacao", "boolean", Optional},
    {"MensagemRetornoSefaz", "string", Optional | Nillable},
    {"Modelo", "string", Optional | Nillable},
    {"MotivoCancelamento", "string", Optional | Nillable},
    {"Motoristas", "list of Embarcador.Carga.Motorista", Optional | Nillable},
    {"MunicipioColeta", "string", Optional | Nillable},
    {"MunicipioEntrega", "string", Optional | Nillable},
    {"MunicipioRemetente", "string", Optional | Nillable},
    {"NaturezaOperacao", "string", Optional | Nillable},
    {"NaturezaServico", "string", Optional | Nillable},
    {"Numero", "int", Optional},
    {"NumeroBoleto", "string", Optional | Nillable},
    {"NumeroCEFEEDER", "string", Optional | Nillable},
    {"NumeroCEMercante", "string", Optional | Nillable},
    {"NumeroCTeAnulacao", "string", Optional | Nillable},
    {"NumeroCTeComplementar", "string", Optional | Nillable},
    {"NumeroCTeDuplicado", "string", Optional | Nillable},
    {"NumeroCTeOriginal", "string", Optional | Nillable},
    {"NumeroCTeSubstituto", "string", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"NumeroControle", "string", Optional | Nillable},
    {"NumeroControleCTeAnulacao", "string", Optional | Nillable},
    {"NumeroControleCTeComplementar", "string", Optional | Nillable},
    {"NumeroControleCTeDuplicado", "string", Optional | Nillable},
    {"NumeroControleCTeOriginal", "string", Optional | Nillable},
    {"NumeroControleCTeSubstituto", "string", Optional | Nillable},
    {"NumeroMDFeVinculado", "string", Optional | Nillable},
    {"NumeroManifesto", "string", Optional | Nillable},
    {"NumeroManifestoFEEDER", "string", Optional | Nillable},
    {"NumeroManifestoTransbordo", "string", Optional | Nillable},
    {"NumeroNFSePrefeitura", "string", Optional | Nillable},
    {"NumeroProtocoloANTAQ", "string", Optional | Nillable},
    {"NumeroTitulo", "int", Optional},
    {"ObservacoesContribuinte", "list of CTe.Observacao", Optional | Nillable},
    {"OcorreuSinistroAvaria", "boolean", Optional},
    {"PDF", "string", Optional | Nillable},
    {"PDFBoleto", "string", Optional | Nillable},
    {"PercentualIcmsDestinatario", "decimal", Optional},
    {"PercentualIcmsRemetente", "decimal", Optional},
    {"Peso", "decimal", Optional},
    {"PesoCubado", "decimal", Optional},
    {"PesoFaturado", "decimal", Optional},
    {"PossuiCTeComplementar", "boolean", Optional},
    {"PrazoPgtoCliente", "string", Optional | Nillable},
    {"PrazoPgtoSacado", "string", Optional | Nillable},
    {"ProdutoPredominante", "string", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"ProtocoloAutorizacao", "string", Optional | Nillable},
    {"ProtocoloCancelamentoInutilizacao", "string", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
    {"ProtocolosDePedidos", "list of int", Optional | Nillable},
    {"Recebedor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Remetente", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"SFCSacado", "string", Optional | Nillable},
    {"Serie", "int", Optional},
    {"SituacaoCTeSefaz", "Embarcador.Enumeradores.SituacaoCTeSefaz", Optional},
    {"StatusMDFeVinculado", "Zuzarez.Enumeradores.StatusMDFe", Optional},
    {"TipoCTE", "Zuzarez.Enumeradores.TipoCTE", Optional},
    {"TipoDocumentoFiscal", "string", Optional | Nillable},
    {"TipoIcms", "string", Optional | Nillable},
    {"TipoModal", "Embarcador.Enumeradores.TipoModal", Optional},
    {"TipoOperacao", "Embarcador.Carga.TipoOperacao", Optional | Nillable},
    {"TipoServico", "Zuzarez.Enumeradores.TipoServico", Optional},
    {"TipoTomador", "Zuzarez.Enumeradores.TipoTomador", Optional},
    {"Tomador", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"TransportadoraEmitente", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"ValorBaseIcms", "decimal", Optional},
    {"ValorBaseIcmsDestinatario", "decimal", Optional},
    {"ValorBaseIcmsPobreza", "decimal", Optional},
    {"ValorBaseIcmsRemetente", "decimal", Optional},
    {"ValorFrete", "Embarcador.Frete.FreteValor", Optional | Nillable},
    {"ValorIcmsDestinatario", "decimal", Optional},
    {"ValorIcmsPobreza", "decimal", Optional},
    {"ValorIcmsReduzido", "decimal", Optional},
    {"ValorIcmsRemetente", "decimal", Optional},
    {"ValorIss", "decimal", Optional},
    {"ValorReducao", "decimal", Optional},
    {"ValorTaxaFeeder", "decimal", Optional},
    {"ValorTotalMercadoria", "decimal", Optional},
    {"Veiculo", "Embarcador.Frota.Veiculo", Optional | Nillable},
    {"VersaoCTE", "string", Optional | Nillable},
    {"XML", "string", Optional | Nillable},
    {"XMLAutorizacao", "string", Optional | Nillable},
    {"XMLCancelamento", "string", Optional | Nillable},
};
// Embarcador.CTe.CTeAnulacao
constexpr wire::ElementDef C97[] = {
    {"ChaveCTeAnulado", "string", Optional | Nillable},
    {"DataAnulacao", "dateTime", Optional},
};
// Embarcador.CTe.CTeComplementar
constexpr wire::ElementDef C98[] = {
    {"ChaveCTeComplementado", "string", Optional | Nillable},
};
// Embarcador.CTe.CTeSubstituicao
constexpr wire::ElementDef C99[] = {
    {"Chave", "string", Optional | Nillable},
    {"ChaveCTeSubstituido", "string", Optional | Nillable},
    {"ContribuinteICMS", "Zuzarez.Enumeradores.OpcaoSimNao", Optional},
    {"DataEmissao", "dateTime", Optional},
    {"Emitente", "double", Optional},
    {"ModeloDocumentoFiscal", "int", Optional},
    {"Numero", "string", Optional | Nillable},
    {"Serie", "string", Optional | Nillable},
    {"Subserie", "string", Optional | Nillable},
    {"Tipo", "Zuzarez.Enumeradores.TipoDocumentoAnulacao", Optional},
    {"Valor", "decimal", Optional},
};
// Embarcador.CTe.Duplicata
constexpr wire::ElementDef C100[] = {
    {"DataDuplicata", "dateTime", Optional},
    {"Parcela", "int", Optional},
    {"ValorDuplicata", "decimal", Optional},
};
// Embarcador.CTe.InformacaoCarga
constexpr wire::ElementDef C101[] = {
    {"CaracteristicaServico", "string", Optional | Nillable},
    {"CaracteristicaTransporte", "string", Optional | Nillable},
    {"Container", "string", Optional | Nillable},
    {"DataEntregaContainer", "dateTime", Optional},
    {"NumeroLacreContainer", "string", Optional | Nillable},
    {"OutrasCaracteristicas", "string", Optional | Nillable},
    {"ProdutoPredominante", "string", Optional | Nillable},
    {"ValorCargaAverbacao", "decimal", Optional},
    {"ValorTotalCarga", "decimal", Optional},
};
// Embarcador.CTe.QuantidadeCarga
constexpr wire::ElementDef C102[] = {
    {"Medida", "string", Optional | Nillable},
    {"Quantidade", "decimal", Optional},
    {"Unidade", "Zuzarez.Enumeradores.UnidadeMedida", Optional},
    {"UnidadeMedida", "Embarcador.CTe.UnidadeMedida", Optional | Nillable},
};
// Embarcador.CTe.UnidadeMedida
constexpr wire::ElementDef C103[] = {
    {"Codigo", "int", Optional},
    {"Descricao", "string", Optional | Nillable},
};
// Embarcador.CTe.ProdutoPerigoso
constexpr wire::ElementDef C104[] = {
    {"ClasseRisco", "string", Optional | Nillable},
    {"Grupo", "string", Optional | Nillable},
    {"NomeApropriado", "string", Optional | Nillable},
    {"NumeroONU", "int", Optional},
    {"PontoFulgor", "string", Optional | Nillable},
    {"Quantidade", "string", Optional | Nillable},
    {"QuantidadeTotal", "decimal", Optional | Nillable},
    {"UnidadeDeMedida", "Embarcador.Enumeradores.UnidadeDeMedidaCTeAereo", Optional | Nillable},
    {"Volumes", "string", Optional | Nillable},
};
// Embarcador.CTe.Seguro
constexpr wire::ElementDef C105[] = {
    {"Apolice", "string", Optional | Nillable},
    {"Averbacao", "string", Optional | Nillable},
    {"CNPJSeguradora", "string", Optional | Nillable},
    {"ResponsavelSeguro", "Zuzarez.Enumeradores.TipoSeguro", Optional},
    {"Seguradora", "string", Optional | Nillable},
    {"Valor", "decimal", Optional},
};
// Embarcador.CTe.InformacaoModal
constexpr wire::ElementDef C106[] = {
    {"CodigoDocumentacaoPortoDestino", "string", Optional | Nillable},
    {"CodigoDocumentacaoPortoOrigem", "string", Optional | Nillable},
    {"CodigoDocumentacaoPortoPassagemCinco", "string", Optional | Nillable},
    {"CodigoDocumentacaoPortoPassagemDois", "string", Optional | Nillable},
    {"CodigoDocumentacaoPortoPassagemQuatro", "string", Optional | Nillable},
    {"CodigoDocumentacaoPortoPassagemTres", "string", Optional | Nillable},
    {"CodigoDocumentacaoPortoPassagemUm", "string", Optional | Nillable},
    {"CodigoDocumentacaoTerminalDestino", "string", Optional | Nillable},
    {"CodigoDocumentacaoTerminalOrigem", "string", Optional | Nillable},
    {"DescricaoCarrier", "string", Optional | Nillable},
    {"DescricaoViagem", "string", Optional | Nillable},
    {"NumeroBooking", "string", Optional | Nillable},
    {"NumeroControle", "string", Optional | Nillable},
    {"OcorreuSinistroAvaria", "boolean", Optional},
    {"PortoDestino", "int", Optional},
    {"PortoOrigem", "int", Optional},
    {"PortoPassagemCinco", "int", Optional},
    {"PortoPassagemDois", "int", Optional},
    {"PortoPassagemQuatro", "int", Optional},
    {"PortoPassagemTres", "int", Optional},
    {"PortoPassagemUm", "int", Optional},
    {"TerminalDestino", "int", Optional},
    {"TerminalOrigem", "int", Optional},
    {"TipoPropostaFeeder", "Zuzarez.Enumeradores.TipoPropostaFeeder", Optional},
    {"Viagem", "int", Optional},
};
// Embarcador.CTe.ModalRodoviario
constexpr wire::ElementDef C107[] = {
    {"CIOT", "string", Optional | Nillable},  {"DataEntrega", "string", Optional | Nillable},
    {"Lotacao", "boolean", Optional},         {"Motoristas", "list of ObjetosDeValor.Motorista", Optional | Nillable},
    {"RNTRC", "string", Optional | Nillable}, {"Veiculos", "list of Embarcador.Frota.Veiculo", Optional | Nillable},
};
// Embarcador.CTe.ModalAereo
constexpr wire::ElementDef C108[] = {
    {"ClasseTarifa", "string", Optional | Nillable},
    {"CodigoTarifa", "string", Optional | Nillable},
    {"DataPrevistaEntrega", "dateTime", Optional},
    {"Dimensao", "string", Optional | Nillable},
    {"Manuseios", "list of Embarcador.CTe.ModalAereoManuseio", Optional | Nillable},
    {"NumeroMinuta", "long", Optional | Nillable},
    {"NumeroOperacionalConhecimentoAereo", "long", Optional | Nillable},
    {"ValorTarifa", "decimal", Optional | Nillable},
};
// Embarcador.CTe.ModalAereoManuseio
constexpr wire::ElementDef C109[] = {
    {"InformacaoManuseio", "Embarcador.Enumeradores.InformacaoManuseio", Optional},
};
// Embarcador.CTe.ModalAquaviario
constexpr wire::ElementDef C110[] = {
    {"Balsas", "list of Embarcador.CTe.ModalAquaviarioBalsa", Optional | Nillable},
    {"Direcao", "string", Optional | Nillable},
    {"Navio", "int", Optional},
    {"NumeroViagem", "string", Optional | Nillable},
    {"ValorAdicionalAfrmm", "decimal", Optional | Nillable},
    {"ValorPrestacaoAfrmm", "decimal", Optional | Nillable},
};
// Embarcador.CTe.ModalAquaviarioBalsa
constexpr wire::ElementDef C111[] = {
    {"Balsa", "string", Optional | Nillable},
};
// Embarcador.CTe.ModalAquaviarioContainer
constexpr wire::ElementDef C112[] = {
    {"Container", "int", Optional},
    {"Documentos", "list of Embarcador.CTe.ModalAquaviarioContainerDocumento", Optional | Nillable},
    {"Lacre1", "string", Optional | Nillable},
    {"Lacre2", "string", Optional | Nillable},
    {"Lacre3", "string", Optional | Nillable},
    {"NumeroContainer", "string", Optional | Nillable},
};
// Embarcador.CTe.ModalAquaviarioContainerDocumento
constexpr wire::ElementDef C113[] = {
    {"Chave", "string", Optional | Nillable},      {"Numero", "string", Optional | Nillable},
    {"Serie", "string", Optional | Nillable},      {"TipoDocumento", "Zuzarez.Enumeradores.TipoDocumentoCTe", Optional},
    {"UnidadeMedidaRateada", "decimal", Optional},
};
// Embarcador.CTe.ModalFerroviario
constexpr wire::ElementDef C114[] = {
    {"ChaveCTeFerroviaOrigem", "string", Optional | Nillable},
    {"FerroviaEmitente", "Embarcador.Enumeradores.FerroviaResponsavel", Optional | Nillable},
    {"Ferrovias", "list of Embarcador.CTe.ModalFerroviarioFerrovia", Optional | Nillable},
    {"NumeroFluxoFerroviario", "string", Optional | Nillable},
    {"ResponsavelFaturamento", "Embarcador.Enumeradores.FerroviaResponsavel", Optional | Nillable},
    {"TipoTrafego", "Embarcador.Enumeradores.TipoTrafego", Optional},
    {"ValorFrete", "decimal", Optional},
};
// Embarcador.CTe.ModalFerroviarioFerrovia
constexpr wire::ElementDef C115[] = {
    {"Ferrovia", "double", Optional},
};
// Embarcador.CTe.ModalDutoviario
constexpr wire::ElementDef C116[] = {
    {"DataFimPrestacaoServico", "dateTime", Optional | Nillable},
    {"DataInicioPrestacaoServico", "dateTime", Optional | Nillable},
    {"ValorTarifa", "decimal", Optional | Nillable},
};
// Embarcador.CTe.ModalMultimodal
constexpr wire::ElementDef C117[] = {
    {"Containers", "list of Embarcador.CTe.ModalMultimodalContainer", Optional | Nillable},
    {"IndicadorNegociavel", "Zuzarez.Enumeradores.OpcaoSimNao", Optional | Nillable},
    {"NumeroCOTM", "string", Optional | Nillable},
};
// Embarcador.CTe.ModalMultimodalContainer
constexpr wire::ElementDef C118[] = {
    {"Container", "int", Optional},
    {"Documentos", "list of Embarcador.CTe.ModalMultimodalContainerDocumento", Optional | Nillable},
    {"Lacre1", "string", Optional | Nillable},
    {"Lacre2", "string", Optional | Nillable},
    {"Lacre3", "string", Optional | Nillable},
};
// Embarcador.CTe.ModalMultimodalContainerDocumento
constexpr wire::ElementDef C119[] = {
    {"Chave", "string", Optional | Nillable},      {"Numero", "string", Optional | Nillable},
    {"Serie", "string", Optional | Nillable},      {"TipoDocumento", "Zuzarez.Enumeradores.TipoDocumentoCTe", Optional},
    {"UnidadeMedidaRateada", "decimal", Optional},
};
// Embarcador.CTe.NFe
constexpr wire::ElementDef C120[] = {
    {"CFOP", "string", Optional | Nillable},
    {"Chave", "string", Optional | Nillable},
    {"DataEmissao", "dateTime", Optional},
    {"NCMPredominante", "string", Optional | Nillable},
    {"Numero", "int", Optional},
    {"NumeroControleCliente", "string", Optional | Nillable},
    {"NumeroPedido", "string", Optional | Nillable},
    {"NumeroReferenciaEDI", "string", Optional | Nillable},
    {"NumeroRomaneio", "string", Optional | Nillable},
    {"PINSuframa", "string", Optional | Nillable},
    {"Peso", "decimal", Optional},
    {"PesoCubado", "decimal", Optional},
    {"Protocolo", "string", Optional | Nillable},
    {"Transportador", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"Valor", "decimal", Optional},
    {"Volumes", "decimal", Optional},
};
// Embarcador.CTe.NotaFiscal
constexpr wire::ElementDef C121[] = {
    {"BaseCalculoICMS", "decimal", Optional},
    {"BaseCalculoICMSST", "decimal", Optional},
    {"CFOP", "string", Optional | Nillable},
    {"DataEmissao", "dateTime", Optional},
    {"ModeloNotaFiscal", "Embarcador.Enumeradores.ModeloNotaFiscal", Optional},
    {"NCMPredominante", "string", Optional | Nillable},
    {"Numero", "string", Optional | Nillable},
    {"NumeroControleCliente", "string", Optional | Nillable},
    {"NumeroReferenciaEDI", "string", Optional | Nillable},
    {"PIN", "string", Optional | Nillable},
    {"PINSuframa", "string", Optional | Nillable},
    {"Peso", "decimal", Optional},
    {"Serie", "string", Optional | Nillable},
    {"Valor", "decimal", Optional},
    {"ValorICMS", "decimal", Optional},
    {"ValorICMSST", "decimal", Optional},
    {"ValorProdutos", "decimal", Optional},
};
// Embarcador.CTe.OutroDocumento
constexpr wire::ElementDef C122[] = {
    {"CFOP", "string", Optional | Nillable},
    {"DataEmissao", "dateTime", Optional},
    {"Descricao", "string", Optional | Nillable},
    {"NCMPredominante", "string", Optional | Nillable},
    {"Numero", "string", Optional | Nillable},
    {"NumeroControleCliente", "string", Optional | Nillable},
    {"NumeroReferenciaEDI", "string", Optional | Nillable},
    {"PINSuframa", "string", Optional | Nillable},
    {"Peso", "decimal", Optional},
    {"Tipo", "Embarcador.Enumeradores.TipoOutroDocumento", Optional},
    {"Valor", "decimal", Optional},
};
// Embarcador.CTe.DocumentoAnterior
constexpr wire::ElementDef C123[] = {
    {"ChaveAcesso", "string", Optional | Nillable},
    {"Emitente", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
};
// Embarcador.CTe.DocumentoAnteriorPapel
constexpr wire::ElementDef C124[] = {
    {"DataEmissao", "dateTime", Optional},
    {"Emitente", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Numero", "string", Optional | Nillable},
    {"Serie", "string", Optional | Nillable},
    {"TipoDocumentoTransportaAnteriorPapel", "string", Optional | Nillable},
};
// WebService.CTe.DocumentosCTe
constexpr wire::ElementDef C125[] = {
    {"ChaveNFe", "string", Optional | Nillable},
    {"CodigoProduto", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"NCMPredominante", "string", Optional | Nillable},
    {"Numero", "string", Optional | Nillable},
    {"NumeroCanhoto", "string", Optional | Nillable},
    {"NumeroControleCliente", "string", Optional | Nillable},
    {"NumeroReferenciaEDI", "string", Optional | Nillable},
    {"PINSuframa", "string", Optional | Nillable},
    {"Serie", "string", Optional | Nillable},
    {"XML", "string", Optional | Nillable},
};
// WebService.CTe.CTeAnterior
constexpr wire::ElementDef C126[] = {
    {"CNPJCPF", "string", Optional | Nillable},
    {"ChaveCTe", "string", Optional | Nillable},
    {"DataHoraEmissao", "string", Optional | Nillable},
    {"IERG", "string", Optional | Nillable},
    {"Notas", "list of WebService.CTe.CTeAnteriorNota", Optional | Nillable},
    {"Numero", "int", Optional},
    {"PesoTotal", "decimal", Optional},
    {"Serie", "string", Optional | Nillable},
    {"TipoDocumento", "string", Optional | Nillable},
    {"ValorMercadoria", "decimal", Optional},
    {"ValorTotal", "decimal", Optional},
};
// WebService.CTe.CTeAnteriorNota
constexpr wire::ElementDef C127[] = {
    {"ChaveNFe", "string", Optional | Nillable},        {"CodigoProduto", "string", Optional | Nillable},
    {"NCMPredominante", "string", Optional | Nillable}, {"Numero", "string", Optional | Nillable},
    {"PINSuframa", "string", Optional | Nillable},      {"ReferenciaEDI", "string", Optional | Nillable},
    {"Serie", "string", Optional | Nillable},
};
// Embarcador.CTe.Observacao
constexpr wire::ElementDef C128[] = {
    {"Campo", "string", Optional | Nillable},
    {"Texto", "string", Optional | Nillable},
};
// CTe.Observacao
constexpr wire::ElementDef C129[] = {
    {"Descricao", "string", Optional | Nillable},
    {"Identificador", "string", Optional | Nillable},
};
// WebService.InformacoesAdicionais
constexpr wire::ElementDef C130[] = {
    {"GlobalStatus", "string", Optional | Nillable},
};
// WebService.TipoDT
constexpr wire::ElementDef C131[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// WebService.UnidadeNegocio
constexpr wire::ElementDef C132[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// WebService.TipoPercurso
constexpr wire::ElementDef C133[] = {
    {"Codigo", "int", Optional},
    {"Descricao", "string", Optional | Nillable},
};
// WebService.Carga.Carga
constexpr wire::ElementDef C134[] = {
    {"CargaDePreCarga", "boolean", Optional},
    {"DataCriacaoCarga", "string", Optional | Nillable},
    {"DataPrevisaoEntrega", "string", Optional | Nillable},
    {"Destino", "string", Optional | Nillable},
    {"FilialOrigem", "string", Optional | Nillable},
    {"Motoristas", "list of Embarcador.Carga.Motorista", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"Origem", "string", Optional | Nillable},
    {"Pedidos", "list of WebService.Carga.Pedido", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"TipoCarga", "Embarcador.Carga.TipoCargaEmbarcador", Optional | Nillable},
    {"Transportador", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"Veiculo", "Embarcador.Frota.Veiculo", Optional | Nillable},
};
// WebService.Carga.Pedido
constexpr wire::ElementDef C135[] = {
    {"CNPJsDestinatariosNaoAutorizados", "list of string", Optional | Nillable},
    {"CargaRefrigeradaPrecisaEnergia", "boolean", Optional},
    {"CentroCusto", "Embarcador.Carga.CentroCusto", Optional | Nillable},
    {"CodigoBooking", "int", Optional},
    {"CodigoOrdemServico", "int", Optional},
    {"Container", "Embarcador.Carga.Container", Optional | Nillable},
    {"ContainerADefinir", "boolean", Optional},
    {"ContemCargaPerigosa", "boolean", Optional},
    {"ContemCargaRefrigerada", "boolean", Optional},
    {"CubagemTotal", "decimal", Optional},
    {"DataFinalCarregamento", "string", Optional | Nillable},
    {"DataInicioCarregamento", "string", Optional | Nillable},
    {"DataPrevisaoEntrega", "string", Optional | Nillable},
    {"DescricaoCarrierNavioViagem", "string", Optional | Nillable},
    {"DescricaoTipoPropostaFeeder", "string", Optional | Nillable},
    {"Destinatario", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Destino", "Embarcador.Localidade.Endereco", Optional | Nillable},
    {"Embarcador", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"EmpresaResponsavel", "ObjetosDeValor.Empresa", Optional | Nillable},
    {"ExecaoCap", "boolean", Optional | Nillable},
    {"Expedidor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"FormaAverbacaoCTE", "Zuzarez.Enumeradores.FormaAverbacaoCTE", Optional},
    {"NecessitaAverbacao", "boolean", Optional},
    {"NotasFiscais", "list of WebService.Carga.NotaFiscal", Optional | Nillable},
    {"NumeroBL", "string", Optional | Nillable},
    {"NumeroBooking", "string", Optional | Nillable},
    {"NumeroLacre1", "string", Optional | Nillable},
    {"NumeroLacre2", "string", Optional | Nillable},
    {"NumeroLacre3", "string", Optional | Nillable},
    {"NumeroOrdemServico", "string", Optional | Nillable},
    {"NumeroPedido", "string", Optional | Nillable},
    {"NumeroPedidoEmbarcador", "string", Optional | Nillable},
    {"Observacao", "string", Optional | Nillable},
    {"ObservacaoLocalEntrega", "string", Optional | Nillable},
    {"ObservacaoProposta", "string", Optional | Nillable},
    {"Ordem", "string", Optional | Nillable},
    {"Origem", "Embarcador.Localidade.Endereco", Optional | Nillable},
    {"PalletAgrupamento", "string", Optional | Nillable},
    {"PedidoCancelado", "boolean", Optional},
    {"PercentualADValorem", "decimal", Optional},
    {"PesoBruto", "decimal", Optional},
    {"PortoDestino", "Embarcador.Carga.Porto", Optional | Nillable},
    {"PortoOrigem", "Embarcador.Carga.Porto", Optional | Nillable},
    {"PossuiCTe", "boolean", Optional},
    {"PossuiNFS", "boolean", Optional},
    {"PossuiNFSManual", "boolean", Optional},
    {"Produtos", "list of Embarcador.Carga.CargaPedidoProduto", Optional | Nillable},
    {"ProdutosPedido", "list of Embarcador.Pedido.Produto", Optional | Nillable},
    {"PropostaComercial", "Embarcador.Carga.PropostaComercial", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"ProvedorOS", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"QuantidadeConhecimentosTaxaDocumentacao", "int", Optional},
    {"QuantidadeContainerBooking", "int", Optional},
    {"QuantidadeTipoContainerReserva", "int", Optional},
    {"QuantidadeVolumes", "int", Optional},
    {"RealizarCobrancaTaxaDocumentacao", "boolean", Optional},
    {"Recebedor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Remetente", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"TaraContainer", "int", Optional},
    {"Temperatura", "string", Optional | Nillable},
    {"TemperaturaObservacao", "string", Optional | Nillable},
    {"TerminalPortoDestino", "Embarcador.Carga.TerminalPorto", Optional | Nillable},
    {"TerminalPortoOrigem", "Embarcador.Carga.TerminalPorto", Optional | Nillable},
    {"TipoCargaEmbarcador", "Embarcador.Carga.TipoCargaEmbarcador", Optional | Nillable},
    {"TipoContainerReserva", "Embarcador.Carga.TipoContainer", Optional | Nillable},
    {"TipoDocumentoAverbacao", "Zuzarez.Enumeradores.TipoDocumentoAverbacao", Optional},
    {"TipoOperacao", "Embarcador.Carga.TipoOperacao", Optional | Nillable},
    {"TipoPagamento", "Zuzarez.Enumeradores.TipoPagamento", Optional},
    {"TipoPropostaFeeder", "Zuzarez.Enumeradores.TipoPropostaFeeder", Optional},
    {"TipoRateio", "Embarcador.Enumeradores.TipoEmissaoCTeDocumentos", Optional},
    {"TipoServicoCarga", "Embarcador.Enumeradores.TipoServicoCarga", Optional | Nillable},
    {"TipoTomador", "Zuzarez.Enumeradores.TipoTomador", Optional},
    {"Tomador", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Transbordo", "list of Embarcador.Carga.Transbordo", Optional | Nillable},
    {"TransportadoraEmitente", "ObjetosDeValor.Empresa", Optional | Nillable},
    {"TransportadoraEmitentePedido", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"UsarOutroEnderecoDestino", "boolean", Optional},
    {"UsarOutroEnderecoOrigem", "boolean", Optional},
    {"ValidarNumeroContainer", "boolean", Optional},
    {"ValorDescarga", "decimal", Optional},
    {"ValorFrete", "Embarcador.Frete.FreteValor", Optional | Nillable},
    {"ValorFreteCalculado", "boolean", Optional},
    {"ValorPedagio", "decimal", Optional},
    {"ValorTaxaDocumento", "decimal", Optional},
    {"ValorTotalPaletes", "decimal", Optional},
    {"Viagem", "Embarcador.Carga.Viagem", Optional | Nillable},
    {"ViagemJaFoiFinalizada", "boolean", Optional},
    {"ViagemLongoCurso", "Embarcador.Carga.Viagem", Optional | Nillable},
};
// WebService.Carga.NotaFiscal
constexpr wire::ElementDef C136[] = {
    {"Chave", "string", Optional | Nillable},
    {"DataEmissao", "dateTime", Optional},
    {"Destinatario", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Emitente", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Numero", "int", Optional},
    {"Peso", "decimal", Optional},
    {"PossuiCTe", "boolean", Optional},
    {"PossuiNFS", "boolean", Optional},
    {"PossuiNFSManual", "boolean", Optional},
    {"Produtos", "list of Embarcador.Pedido.Produto", Optional | Nillable},
    {"Serie", "string", Optional | Nillable},
    {"TipoOperacaoNotaFiscal", "Embarcador.Enumeradores.TipoOperacaoNotaFiscal", Optional},
    {"Valor", "decimal", Optional},
    {"ValorFrete", "decimal", Optional},
    {"Volumes", "int", Optional},
};
// WebService.Carga.CargaIntegracaoCompleta
constexpr wire::ElementDef C137[] = {
    {"DataCriacaoCarga", "string", Optional | Nillable},
    {"FecharCargaAutomaticamente", "boolean", Optional | Nillable},
    {"Filial", "Embarcador.Filial.Filial", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"NumeroPreCarga", "string", Optional | Nillable},
    {"Pedidos", "list of WebService.Carga.Pedido", Optional | Nillable},
};
// WebService.Carga.DadosTransporteMaritimo
constexpr wire::ElementDef C138[] = {
    {"CodigoContratoFOB", "string", Optional | Nillable},
    {"CodigoIdentificacaoCarga", "string", Optional | Nillable},
    {"CodigoNCM", "string", Optional | Nillable},
    {"CodigoPortoCarregamentoTransbordo", "string", Optional | Nillable},
    {"CodigoPortoDestinoTransbordo", "string", Optional | Nillable},
    {"CodigoRota", "string", Optional | Nillable},
    {"CodigoViagem", "string", Optional | Nillable},
    {"DataBooking", "string", Optional | Nillable},
    {"DataDepositoContainer", "string", Optional | Nillable},
    {"DataETADestino", "string", Optional | Nillable},
    {"DataETADestinoFinal", "string", Optional | Nillable},
    {"DataETASegundaOrigem", "string", Optional | Nillable},
    {"DataETASegundoDestino", "string", Optional | Nillable},
    {"DataETATransbordo", "string", Optional | Nillable},
    {"DataETSTransbordo", "string", Optional | Nillable},
    {"DataRetiradaContainerDestino", "string", Optional | Nillable},
    {"DescricaoIdentificacaoCarga", "string", Optional | Nillable},
    {"DescricaoPortoCarregamentoTransbordo", "string", Optional | Nillable},
    {"DescricaoPortoDestinoTransbordo", "string", Optional | Nillable},
    {"FretePrepaid", "Embarcador.Enumeradores.FretePrepaid", Optional},
    {"Halal", "string", Optional | Nillable},
    {"Incoterm", "string", Optional | Nillable},
    {"MensagemTransbordo", "string", Optional | Nillable},
    {"MetragemCarga", "string", Optional | Nillable},
    {"NomeNavioTransbordo", "string", Optional | Nillable},
    {"NumeroBL", "string", Optional | Nillable},
    {"NumeroViagem", "string", Optional | Nillable},
    {"NumeroViagemTransbordo", "string", Optional | Nillable},
    {"SegundaDataDeadLineCarga", "string", Optional | Nillable},
    {"SegundaDataDeadLineDraf", "string", Optional | Nillable},
    {"TipoEnvio", "string", Optional | Nillable},
    {"Transbordo", "string", Optional | Nillable},
};
// WebService.Carga.Despachante
constexpr wire::ElementDef C139[] = {
    {"Codigo", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// WebService.Carga.Especie
constexpr wire::ElementDef C140[] = {
    {"Codigo", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// WebService.Carga.InLand
constexpr wire::ElementDef C141[] = {
    {"Codigo", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// WebService.Carga.NavioViagem
constexpr wire::ElementDef C142[] = {
    {"Codigo", "string", Optional | Nillable},
    {"DataDeadLCarga", "string", Optional | Nillable},
    {"DataDeadLine", "string", Optional | Nillable},
    {"Nome", "string", Optional | Nillable},
};
// WebService.Carga.PortoViagem
constexpr wire::ElementDef C143[] = {
    {"Codigo", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"Pais", "string", Optional | Nillable},
    {"SiglaPais", "string", Optional | Nillable},
};
// WebService.Carga.ViaTransporte
constexpr wire::ElementDef C144[] = {
    {"Codigo", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// WebService.Carga.CargaSituacao
constexpr wire::ElementDef C145[] = {
    {"Mensagem", "string", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
    {"SituacaoCarga", "Embarcador.Enumeradores.SituacaoCarga", Optional},
};
// WebService.Carga.CargaCancelamento
constexpr wire::ElementDef C146[] = {
    {"DataCancelamento", "string", Optional | Nillable},
    {"MotivoCancelamento", "string", Optional | Nillable},
    {"MotivoRejeicaoCancelamento", "string", Optional | Nillable},
    {"SituacaoCancelamento", "Embarcador.Enumeradores.RetornoSolicitacaoCancelamento", Optional},
    {"UsuarioERP", "string", Optional | Nillable},
    {"UsuarioDuzoduvevezud", "string", Optional | Nillable},
};
// WebService.Carga.CargaAgrupadaAguardandoIntegracao
constexpr wire::ElementDef C147[] = {
    {"CargasFilhas", "list of WebService.Carga.CargaFilhaAguardandoIntegracao", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
};
// WebService.Carga.CargaFilhaAguardandoIntegracao
constexpr wire::ElementDef C148[] = {
    {"ProtocoloCarga", "int", Optional},
};
// WebService.Carga.CodigosIntegracao
constexpr wire::ElementDef C149[] = {
    {"CodigoIntegracaoFilial", "string", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"NumeroPedidoEmbarcador", "string", Optional | Nillable},
};
// WebService.Carga.DadosTransporte
constexpr wire::ElementDef C150[] = {
    {"Motoristas", "list of Embarcador.Carga.Motorista", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
    {"Reboque1", "Embarcador.Frota.Veiculo", Optional | Nillable},
    {"Reboque2", "Embarcador.Frota.Veiculo", Optional | Nillable},
    {"Transportador", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"Veiculo", "Embarcador.Frota.Veiculo", Optional | Nillable},
};
// WebService.Carga.CargaAtualizacaoRolagem
constexpr wire::ElementDef C151[] = {
    {"Container", "Embarcador.Carga.Container", Optional | Nillable},
    {"Lacre1", "string", Optional | Nillable},
    {"Lacre2", "string", Optional | Nillable},
    {"Lacre3", "string", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"PortoDestino", "Embarcador.Carga.Porto", Optional | Nillable},
    {"PortoOrigem", "Embarcador.Carga.Porto", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
    {"TerminalPortoDestino", "Embarcador.Carga.TerminalPorto", Optional | Nillable},
    {"TerminalPortoOrigem", "Embarcador.Carga.TerminalPorto", Optional | Nillable},
    {"Transbordo", "list of Embarcador.Carga.Transbordo", Optional | Nillable},
    {"Viagem", "Embarcador.Carga.Viagem", Optional | Nillable},
};
// WebService.Carga.EmbarqueContainer
constexpr wire::ElementDef C152[] = {
    {"CodigoIntegracaoContainer", "string", Optional | Nillable},
    {"DataEmbarque", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// WebService.Carga.AjusteDatasPedido
constexpr wire::ElementDef C153[] = {
    {"DataPrevisaoEntrega", "string", Optional | Nillable},
    {"DataValidade", "string", Optional | Nillable},
    {"ProtocoloPedido", "int", Optional},
};
// WebService.Carga.CargaRotaFrete
constexpr wire::ElementDef C154[] = {
    {"Polilinha", "string", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
    {"TempoViagemMinutos", "int", Optional},
    {"TipoUltimoPontoRoteirizacao", "Embarcador.Enumeradores.TipoUltimoPontoRoteirizacao", Optional | Nillable},
};
// WebService.Carga.CargaPreCalculoFrete
constexpr wire::ElementDef C155[] = {
    {"DadosPedidos", "list of WebService.Carga.CargaPreCalculoFreteDadosPedido", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
    {"ProtocoloTipoOperacao", "string", Optional | Nillable},
};
// WebService.Carga.CargaPreCalculoFreteDadosPedido
constexpr wire::ElementDef C156[] = {
    {"PesoCargaPedido", "decimal", Optional},
    {"ProtocoloPedido", "int", Optional},
};
// WebService.Carga.CargaDocumentos
constexpr wire::ElementDef C157[] = {
    {"Conhecimentos", "list of WebService.CTe.CTe", Optional | Nillable},
    {"PesoBruto", "decimal", Optional},
    {"PesoLiquido", "decimal", Optional},
    {"ProtocoloCarga", "int", Optional},
    {"ValorFrete", "decimal", Optional},
    {"ValorFreteAPagar", "decimal", Optional},
    {"ValorFreteEmbarcador", "decimal", Optional},
    {"ValorFreteLiquido", "decimal", Optional},
    {"ValorICMS", "decimal", Optional},
};
// WebService.Carga.PostagemCorreios
constexpr wire::ElementDef C158[] = {
    {"NumeroEtiqueta", "string", Optional | Nillable},
    {"NumeroPedidoEmbarcador", "string", Optional | Nillable},
    {"PLP", "string", Optional | Nillable},
};
// WebService.Carga.ValePedagio
constexpr wire::ElementDef C159[] = {
    {"CompraComEixosSuspensos", "boolean", Optional},
    {"NumeroValePedagio", "string", Optional | Nillable},
    {"Observacao", "string", Optional | Nillable},
    {"PracasValePedagio", "list of WebService.Carga.PracaValePedagio", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
    {"QuantidadeEixos", "int", Optional},
    {"TipoIntegradora", "Embarcador.Enumeradores.TipoIntegracao", Optional},
    {"ValorTotalValePedagio", "decimal", Optional},
};
// WebService.Carga.PracaValePedagio
constexpr wire::ElementDef C160[] = {
    {"CodigoPraca", "int", Optional},
    {"ConcessionariaCodigo", "int", Optional},
    {"ConcessionariaNome", "string", Optional | Nillable},
    {"NomePraca", "string", Optional | Nillable},
    {"NomeRodovia", "string", Optional | Nillable},
    {"Valor", "decimal", Optional},
};
// WebService.Carga.Booking
constexpr wire::ElementDef C161[] = {
    {"ProtocolReferenceIntegration", "string", Required | Nillable},
    {"ClientReference", "string", Required | Nillable},
    {"Reference", "string", Required | Nillable},
    {"ModeOfTransport", "int", Required},
    {"TypeOfTransport", "int", Required},
    {"Status", "WebService.Carga.BookingStatus", Required | Nillable},
    {"Portage", "WebService.Carga.BookingPortage", Required | Nillable},
    {"Container", "WebService.Carga.BookingContainer", Required | Nillable},
};
// WebService.Carga.BookingStatus
constexpr wire::ElementDef C162[] = {
    {"ShipmentStatus", "int", Required},
    {"StatusMaritme", "WebService.Carga.BookingStatusMaritme", Required | Nillable},
    {"StatusAir", "WebService.Carga.BookingStatusAir", Required | Nillable},
};
// WebService.Carga.BookingStatusMaritme
constexpr wire::ElementDef C163[] = {
    {"StatusCode", "string", Required | Nillable},        {"StatusDateTime", "dateTime", Required},
    {"UTCTimeDifference", "string", Required | Nillable}, {"StatusLocation", "string", Required | Nillable},
    {"StatusRemarks", "string", Required | Nillable},
};
// WebService.Carga.BookingStatusAir
constexpr wire::ElementDef C164[] = {
    {"StatusCode", "string", Required | Nillable},
    {"StatusDateTime", "dateTime", Required},
    {"UTCTimeDifference", "string", Required | Nillable},
    {"StatusLocation", "string", Required | Nillable},
};
// WebService.Carga.BookingPortage
constexpr wire::ElementDef C165[] = {
    {"Freight", "WebService.Carga.BookingPortageFreight", Required | Nillable},
    {"RoutingInformation", "WebService.Carga.BookingPortageRoutingInformation", Required | Nillable},
    {"CargoDetails", "WebService.Carga.BookingPortageCargoDetails", Required | Nillable},
};
// WebService.Carga.BookingPortageFreight
constexpr wire::ElementDef C166[] = {
    {"BookingDate", "dateTime", Required},          {"BookingNumber", "int", Required},
    {"Despachante", "string", Required | Nillable}, {"PortOfLoading", "string", Required | Nillable},
    {"PortOfLoadingETS", "dateTime", Required},     {"PortOfDischargeETA", "dateTime", Required},
    {"RevisionOfDeparture", "dateTime", Required},  {"Departure", "dateTime", Required},
    {"RevisionArrival", "dateTime", Required},      {"FinalArrival", "dateTime", Required},
    {"GateOutDestination", "dateTime", Required},   {"ShippingLineSCACCode", "string", Required | Nillable},
    {"OceanBLNo", "string", Required | Nillable},   {"VoyageNo", "string", Required | Nillable},
    {"VesselName", "string", Required | Nillable},  {"ShipmentMovement", "int", Required},
    {"CargoDeadline", "dateTime", Required},        {"DraftDeadline", "dateTime", Required},
};
// WebService.Carga.BookingPortageRoutingInformation
constexpr wire::ElementDef C167[] = {
    {"RoutingCode", "int", Required},
    {"VoyageNo", "int", Required},
    {"VesselName", "string", Required | Nillable},
    {"PortOfoadingLocation", "string", Required | Nillable},
    {"PortOfLoading", "dateTime", Required},
    {"PortOfDischargLocation", "string", Required | Nillable},
    {"PortOfDischarge", "dateTime", Required},
};
// WebService.Carga.BookingPortageCargoDetails
constexpr wire::ElementDef C168[] = {
    {"TotalNumberOfPackages", "int", Required},
};
// WebService.Carga.BookingContainer
constexpr wire::ElementDef C169[] = {
    {"ContainerDetails", "WebService.Carga.BookingContainerDetails", Required | Nillable},
};
// WebService.Carga.BookingContainerDetails
constexpr wire::ElementDef C170[] = {
    {"EmptyGate", "dateTime", Required},           {"TerminalName", "string", Required | Nillable},
    {"ContainerAtCY", "dateTime", Required},       {"ContainerNumber", "string", Required | Nillable},
    {"SealNumber", "string", Required | Nillable}, {"EmptyGateInDestination", "dateTime", Required},
};
// WebService.Carga.RetornoBooking
constexpr wire::ElementDef C171[] = {
    {"CodigoMensagem", "int", Optional},
    {"Mensagem", "string", Optional | Nillable},
    {"ProtocoloReferencia", "string", Optional | Nillable},
    {"Status", "boolean", Optional},
};
// WebService.Carga.Agrupamento.Agrupador
constexpr wire::ElementDef C172[] = {
    {"CodigoAgrupador", "string", Optional | Nillable},
    {"DataPrevisaoInicioViagem", "string", Optional | Nillable},
    {"Pedidos", "list of WebService.Carga.Agrupamento.PedidoAgrupamento", Optional | Nillable},
    {"Roteirizacao", "list of WebService.Carga.Agrupamento.Roteirizacao", Optional | Nillable},
    {"TipoViagem", "string", Optional | Nillable},
    {"Transportadora", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"Veiculo", "Embarcador.Frota.Veiculo", Optional | Nillable},
};
// WebService.Carga.Agrupamento.PedidoAgrupamento
constexpr wire::ElementDef C173[] = {
    {"DataCarregamento", "string", Optional | Nillable},
    {"DataPrevisaoEntrega", "string", Optional | Nillable},
    {"Expedidor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"IDIntegracao", "int", Optional},
    {"NotasFiscal", "list of Embarcador.NFe.NotaFiscal", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"NumeroPedido", "string", Optional | Nillable},
    {"PedidoDeEncaixe", "boolean", Optional},
    {"Recebedor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Reentrega", "boolean", Optional},
};
// WebService.Carga.Agrupamento.Roteirizacao
constexpr wire::ElementDef C174[] = {
    {"DataInicioDescarregamento", "string", Optional | Nillable},
    {"DataPrevisaoChegada", "string", Optional | Nillable},
    {"Destinatario", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"IdEntrega", "string", Optional | Nillable},
    {"JanelaDeRecebimento", "string", Optional | Nillable},
    {"Sequencia", "int", Optional},
    {"TempoDescarregamentoMinutos", "int", Optional},
};
// WebService.Carga.Resumo.Carga
constexpr wire::ElementDef C175[] = {
    {"NumeroCarga", "string", Optional | Nillable},
    {"Pedidos", "list of WebService.Carga.Resumo.Pedido", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"Situacao", "string", Optional | Nillable},
};
// WebService.Carga.Resumo.Pedido
constexpr wire::ElementDef C176[] = {
    {"CTe", "list of WebService.Carga.Resumo.Documento", Optional | Nillable},
    {"NFSe", "list of WebService.Carga.Resumo.Documento", Optional | Nillable},
    {"NumeroPedidoEmbarcador", "string", Optional | Nillable},
    {"Protocolo", "int", Optional},
};
// WebService.Carga.Resumo.Documento
constexpr wire::ElementDef C177[] = {
    {"ChaveCTe", "string", Optional | Nillable},
    {"CodigoMensagem", "string", Optional | Nillable},
    {"Mensagem", "string", Optional | Nillable},
    {"Status", "string", Optional | Nillable},
};
// WebService.CargaCancelamento.EnvioCancelamentoCarga
constexpr wire::ElementDef C178[] = {
    {"AverbacaoCTes", "list of WebService.CargaCancelamento.EnvioCancelamentoAverbacaoCTe", Optional | Nillable},
    {"CTes", "list of WebService.CargaCancelamento.EnvioCancelamentoCTe", Optional | Nillable},
    {"CancelarDocumentosEmitidosNoEmbarcador", "boolean", Optional},
    {"DataCancelamento", "dateTime", Optional | Nillable},
    {"DuplicarCarga", "boolean", Optional},
    {"EnviouAverbacoesCTesParaCancelamento", "boolean", Optional},
    {"Justificativa", "Embarcador.Financeiro.Justificativa", Optional | Nillable},
    {"JustificativaCancelamento", "WebService.CargaCancelamento.JustificativaCancelamento", Optional | Nillable},
    {"LiberarPedidosParaMontagemCarga", "boolean", Optional},
    {"MotivoCancelamento", "string", Optional | Nillable},
    {"OperadorResponsavel", "string", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
    {"Situacao", "Embarcador.Enumeradores.SituacaoCancelamentoCarga", Optional},
    {"SituacaoCargaNoCancelamento", "Embarcador.Enumeradores.SituacaoCarga", Optional},
    {"Tipo", "Embarcador.Enumeradores.TipoCancelamentoCarga", Optional},
    {"Usuario", "string", Optional | Nillable},
};
// WebService.CargaCancelamento.EnvioCancelamentoCTe
constexpr wire::ElementDef C179[] = {
    {"Cancelado", "string", Optional | Nillable},
    {"ChaveCTe", "string", Optional | Nillable},
    {"DataAnulacao", "dateTime", Optional | Nillable},
    {"DataCancelamento", "dateTime", Optional | Nillable},
    {"DataRetornoSefaz", "dateTime", Optional | Nillable},
    {"MensagemRetornoSefaz", "string", Optional | Nillable},
    {"ObservacaoCancelamento", "string", Optional | Nillable},
    {"ProtocoloCancelamentoInutilizacao", "string", Optional | Nillable},
    {"Status", "string", Optional | Nillable},
};
// WebService.CargaCancelamento.EnvioCancelamentoAverbacaoCTe
constexpr wire::ElementDef C180[] = {
    {"ChaveCTe", "string", Optional | Nillable},
    {"CodigoIntegracao", "int", Optional},
    {"CodigoRetorno", "string", Optional | Nillable},
    {"DataRetorno", "dateTime", Optional | Nillable},
    {"MensagemRetorno", "string", Optional | Nillable},
    {"Protocolo", "string", Optional | Nillable},
    {"Status", "Zuzarez.Enumeradores.StatusAverbacaoCTe", Optional},
    {"Tipo", "Zuzarez.Enumeradores.TipoAverbacaoCTe", Optional},
};
// WebService.CargaCancelamento.JustificativaCancelamento
constexpr wire::ElementDef C181[] = {
    {"Codigo", "int", Optional},
    {"CodigoIntegradao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
};
// WebService.CargaCancelamento.CargaCancelamento
constexpr wire::ElementDef C182[] = {
    {"DataCancelamento", "dateTime", Optional | Nillable},
    {"MotivoCancelamento", "string", Optional | Nillable},
    {"PossuiDocumentoCancelado", "boolean", Optional},
    {"ProtocoloCancelamento", "int", Optional},
    {"ProtocoloCarga", "int", Optional},
};
// WebService.Carregamento.EncaixeRetira.Carregamento
constexpr wire::ElementDef C183[] = {
    {"DataHoraEncaixe", "string", Optional | Nillable},
    {"Filial", "Embarcador.Filial.Filial", Optional | Nillable},
    {"ModeloVeicular", "Embarcador.Carga.ModeloVeicular", Optional | Nillable},
    {"Motorista", "Embarcador.Carga.Motorista", Optional | Nillable},
    {"Pedidos", "list of WebService.Carregamento.EncaixeRetira.Pedido", Optional | Nillable},
    {"TipoCarga", "Embarcador.Carga.TipoCargaEmbarcador", Optional | Nillable},
    {"TipoOperacao", "Embarcador.Carga.TipoOperacao", Optional | Nillable},
    {"Transportador", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"Veiculo", "Embarcador.Frota.Veiculo", Optional | Nillable},
};
// WebService.Carregamento.EncaixeRetira.Pedido
constexpr wire::ElementDef C184[] = {
    {"CodigoIntegracao", "int", Optional},
    {"IdLote", "int", Optional},
    {"IdProposta", "int", Optional},
    {"Produtos", "list of WebService.Carregamento.EncaixeRetira.Produto", Optional | Nillable},
};
// WebService.Carregamento.EncaixeRetira.Produto
constexpr wire::ElementDef C185[] = {
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Peso", "decimal", Optional},
    {"Quantidade", "decimal", Optional},
};
// WebService.GestaoPatio.AtualizacaoStatusEtapa
constexpr wire::ElementDef C186[] = {
    {"Data", "string", Optional | Nillable},
    {"Hora", "string", Optional | Nillable},
    {"Status", "string", Optional | Nillable},
};
// WebService.Pedido.AlteracaoPedido
constexpr wire::ElementDef C187[] = {
    {"Companhia", "string", Optional | Nillable},
    {"DataPrevisaoEntrega", "string", Optional | Nillable},
    {"Destinatario", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"ETA", "string", Optional | Nillable},
    {"Navio", "string", Optional | Nillable},
    {"Ordem", "string", Optional | Nillable},
    {"PesoBrutoTotal", "decimal", Optional},
    {"PortoChegada", "string", Optional | Nillable},
    {"PortoSaida", "string", Optional | Nillable},
    {"ProtocoloIntegracaoPedido", "int", Optional},
    {"Recebedor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Remetente", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Reserva", "string", Optional | Nillable},
    {"Resumo", "string", Optional | Nillable},
    {"Temperatura", "string", Optional | Nillable},
    {"TipoEmbarque", "string", Optional | Nillable},
    {"Vendedor", "string", Optional | Nillable},
};
// WebService.Pedido.RetornoAlteracaoPedido
constexpr wire::ElementDef C188[] = {
    {"MotivoRejeicao", "string", Optional | Nillable},
    {"ProtocoloIntegracaoPedido", "int", Optional},
    {"Situacao", "Embarcador.Enumeradores.SituacaoAlteracaoPedido", Optional},
};
// WebService.Rest.DocumentoTransporte
constexpr wire::ElementDef C189[] = {
    {"DataCriacaoCarga", "string", Optional | Nillable},
    {"DataInicioCarregamento", "string", Optional | Nillable},
    {"DataTerminoCarregamento", "string", Optional | Nillable},
    {"DocumentoGlobalizado", "boolean", Optional},
    {"ExternalID1", "string", Optional | Nillable},
    {"ExternalID2", "string", Optional | Nillable},
    {"Filial", "ObjetosDeValor.Filial", Optional | Nillable},
    {"InformacoesAdicionais", "WebService.InformacoesAdicionais", Optional | Nillable},
    {"Lacres", "list of string", Optional | Nillable},
    {"Motoristas", "list of WebService.Rest.Motorista", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"Pedido", "list of WebService.RestCliente.Pedido", Optional | Nillable},
    {"TipoCargaEmbarcador", "Embarcador.Carga.TipoCargaEmbarcador", Optional | Nillable},
    {"TipoDT", "WebService.TipoDT", Optional | Nillable},
    {"TipoOperacao", "Embarcador.Carga.TipoOperacao", Optional | Nillable},
    {"TransportadoraEmitente", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"UnidadeNegocio", "WebService.UnidadeNegocio", Optional | Nillable},
    {"Veiculo", "WebService.Rest.Veiculo", Optional | Nillable},
};
// WebService.Rest.Motorista
constexpr wire::ElementDef C190[] = {
    {"CPF", "string", Optional | Nillable},
    {"Nome", "string", Optional | Nillable},
};
// WebService.Rest.Veiculo
constexpr wire::ElementDef C191[] = {
    {"Placa", "string", Optional | Nillable},
    {"Reboques", "list of WebService.Rest.Veiculo", Optional | Nillable},
};
// WebService.RestCliente.Pedido
constexpr wire::ElementDef C192[] = {
    {"ProtocoloPedido", "string", Optional | Nillable},
    {"Stage", "list of WebService.RestCliente.Stage", Optional | Nillable},
    {"TipoPercurso", "WebService.TipoPercurso", Optional | Nillable},
};
// WebService.RestCliente.Stage
constexpr wire::ElementDef C193[] = {
    {"Agrupamento", "string", Optional | Nillable},
    {"CanalEntrega", "Embarcador.Pedido.CanalEntrega", Optional | Nillable},
    {"CanalVenda", "Embarcador.Pedido.CanalVenda", Optional | Nillable},
    {"Distancia", "decimal", Optional},
    {"Expedidor", "ObjetosDeValor.Cliente", Optional | Nillable},
    {"ModeloVeicular", "Embarcador.Carga.ModeloVeicular", Optional | Nillable},
    {"NaoPossuiValePedagio", "boolean", Optional},
    {"NumeroStage", "string", Optional | Nillable},
    {"NumeroVeiculo", "int", Optional},
    {"OrdemEntrega", "int", Optional},
    {"Recebedor", "ObjetosDeValor.Cliente", Optional | Nillable},
    {"RelevanciaCusto", "boolean", Optional},
    {"TipoModal", "Embarcador.Enumeradores.TipoModal", Optional},
    {"TipoPercurso", "Embarcador.Enumeradores.Vazio", Optional},
};
// WebService.Carga.CargaIntegracao
constexpr wire::ElementDef C194[] = {
    {"AcondicionamentoCarga", "Embarcador.Enumeradores.AcondicionamentoCarga", Optional | Nillable},
    {"Adicional1", "string", Optional | Nillable},
    {"Adicional2", "string", Optional | Nillable},
    {"Adicional3", "string", Optional | Nillable},
    {"Adicional4", "string", Optional | Nillable},
    {"Adicional5", "string", Optional | Nillable},
    {"Adicional6", "string", Optional | Nillable},
    {"Adicional7", "string", Optional | Nillable},
    {"AntecipacaoICMS", "boolean", Optional},
    {"Averbacao", "Embarcador.Carga.Averbacao", Optional | Nillable},
    {"BlocosCarregamento", "list of Embarcador.Carga.BlocoCarregamento", Optional | Nillable},
    {"CFOP", "int", Optional},
    {"CNPJsDestinatariosNaoAutorizados", "list of string", Optional | Nillable},
    {"CTes", "list of Embarcador.CTe.CTe", Optional | Nillable},
    {"CanalEntrega", "Embarcador.Pedido.CanalEntrega", Optional | Nillable},
    {"CanalVenda", "Embarcador.Pedido.CanalVenda", Optional | Nillable},
    {"CargaDePreCarga", "boolean", Optional},
    {"CargaPaletizada", "boolean", Optional},
    {"CargaRefrigeradaPrecisaEnergia", "boolean", Optional},
    {"CentroCusto", "Embarcador.Carga.CentroCusto", Optional | Nillable},
    {"ChavesCTes", "list of string", Optional | Nillable},
    {"ClienteAdicional", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"ClienteDonoContainer", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"ClientePropostaComercial", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"ClusterRota", "string", Optional | Nillable},
    {"CodigoAgrupamento", "string", Optional | Nillable},
    {"CodigoAgrupamentoCarregamento", "string", Optional | Nillable},
    {"CodigoBooking", "int", Optional},
    {"CodigoIntegracaoRota", "string", Optional | Nillable},
    {"CodigoOrdemServico", "int", Optional},
    {"CodigoPedidoCliente", "string", Optional | Nillable},
    {"Companhia", "string", Optional | Nillable},
    {"CondicaoExpedicao", "string", Optional | Nillable},
    {"Container", "Embarcador.Carga.Container", Optional | Nillable},
    {"ContainerADefinir", "boolean", Optional},
    {"ContemCargaPerigosa", "boolean", Optional},
    {"ContemCargaRefrigerada", "boolean", Optional},
    {"CubagemTotal", "decimal", Optional},
    {"DadosTransporteMaritimo", "WebService.Carga.DadosTransporteMaritimo", Optional | Nillable},
    {"DataAgendamento", "string", Optional | Nillable},
    {"DataAnulacaoCarga", "string", Optional | Nillable},
    {"DataCancelamentoCarga", "string", Optional | Nillable},
    {"DataColeta", "string", Optional | Nillable},
    {"DataCriacaoCarga", "string", Optional | Nillable},
    {"DataCriacaoRemessa", "string", Optional | Nillable},
    {"DataCriacaoVenda", "string", Optional | Nillable},
    {"DataEstufagem", "string", Optional | Nillable},
    {"DataFinalAcerto", "string", Optional | Nillable},
    {"DataFinalCarregamento", "string", Optional | Nillable},
    {"DataInclusaoBooking", "string", Optional | Nillable},
    {"DataInclusaoPCP", "string", Optional | Nillable},
    {"DataInicialAcerto", "string", Optional | Nillable},
    {"DataInicioCarregamento", "string", Optional | Nillable},
    {"DataInicioViagem", "string", Optional | Nillable},
    {"DataPrevisaoChegadaDestinatario", "string", Optional | Nillable},
    {"DataPrevisaoEntrega", "string", Optional | Nillable},
    {"DataPrevisaoInicioViagem", "string", Optional | Nillable},
    {"DataSeparacaoMercadoria", "string", Optional | Nillable},
    {"DataTerminoCarregamento", "string", Optional | Nillable},
    {"DataUltimaLiberacao", "string", Optional | Nillable},
    {"DataValidade", "string", Optional | Nillable},
    {"DeliveryTerm", "string", Optional | Nillable},
    {"Deposito", "Embarcador.Pedido.Deposito", Optional | Nillable},
    {"DescricaoCarrierNavioViagem", "string", Optional | Nillable},
    {"DescricaoRota", "string", Optional | Nillable},
    {"DescricaoTipoPropostaFeeder", "string", Optional | Nillable},
    {"Despachante", "WebService.Carga.Despachante", Optional | Nillable},
    {"Destinatario", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Destino", "Embarcador.Localidade.Endereco", Optional | Nillable},
    {"DetalheEntrega", "Embarcador.Carga.TipoDetalhe", Optional | Nillable},
    {"DiasItinerario", "int", Optional},
    {"DiasRestricaoEntrega", "list of Embarcador.Enumeradores.DiaSemana", Optional | Nillable},
    {"DiasUteisPrazoTransportador", "int", Optional},
    {"Distancia", "decimal", Optional},
    {"Distribuicoes", "list of Embarcador.Carga.Distribuicao", Optional | Nillable},
    {"Doca", "Embarcador.Carga.Doca", Optional | Nillable},
    {"ETA", "string", Optional | Nillable},
    {"ETS", "string", Optional | Nillable},
    {"Embarcador", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Embarque", "string", Optional | Nillable},
    {"EmpresaResponsavel", "Embarcador.Carga.EmpresaResponsavel", Optional | Nillable},
    {"EntregaAgendada", "boolean", Optional},
    {"Especie", "WebService.Carga.Especie", Optional | Nillable},
    {"ExecaoCab", "boolean", Optional | Nillable},
    {"Expedidor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"FaixaTemperatura", "Embarcador.Carga.FaixaTemperatura", Optional | Nillable},
    {"FecharCargaAutomaticamente", "boolean", Optional},
    {"Filial", "Embarcador.Filial.Filial", Optional | Nillable},
    {"FilialVenda", "Embarcador.Filial.Filial", Optional | Nillable},
    {"FormaAverbacaoCTE", "Zuzarez.Enumeradores.FormaAverbacaoCTE", Optional | Nillable},
    {"FreeDeten", "int", Optional},
    {"FreteNegociado", "Embarcador.Carga.FreteNegociado", Optional | Nillable},
    {"FreteRota", "Embarcador.Frete.FreteRota", Optional | Nillable},
    {"Fronteira", "Embarcador.Logistica.Fronteira", Optional | Nillable},
    {"FuncionarioGerente", "Embarcador.Carga.Funcionario", Optional | Nillable},
    {"FuncionarioSupervisor", "Embarcador.Carga.Funcionario", Optional | Nillable},
    {"FuncionarioVendedor", "Embarcador.Carga.Funcionario", Optional | Nillable},
    {"GrupoFreteMaterial", "string", Optional | Nillable},
    {"HoraPrevisaoEntrega", "string", Optional | Nillable},
    {"HorarioEntrega", "Embarcador.Carga.TipoDetalhe", Optional | Nillable},
    {"IDLoteTrizy", "int", Optional},
    {"IDPropostaTrizy", "int", Optional},
    {"IMOClasse", "string", Optional | Nillable},
    {"IMOSequencia", "string", Optional | Nillable},
    {"IMOUnidade", "string", Optional | Nillable},
    {"IdAutorizacao", "string", Optional | Nillable},
    {"IdentificacaoAdicional", "string", Optional | Nillable},
    {"ImpressoraNumero", "string", Optional | Nillable},
    {"InLand", "WebService.Carga.InLand", Optional | Nillable},
    {"IndicadorPOF", "string", Optional | Nillable},
    {"IndicativoColetaEntrega", "Embarcador.Enumeradores.IndicativoColetaEntrega", Optional},
    {"KMAsfaltoAteDestino", "decimal", Optional},
    {"KMChaoAteDestino", "decimal", Optional},
    {"Lacres", "list of string", Optional | Nillable},
    {"MasterBL", "string", Optional | Nillable},
    {"ModeloVeicular", "Embarcador.Carga.ModeloVeicular", Optional | Nillable},
    {"Motoristas", "list of Embarcador.Carga.Motorista", Optional | Nillable},
    {"NaoAtualizarDadosDoPedido", "boolean", Optional},
    {"NaoGlobalizarPedido", "boolean", Optional},
    {"Navio", "string", Optional | Nillable},
    {"NavioViagem", "WebService.Carga.NavioViagem", Optional | Nillable},
    {"NecessarioAjudante", "boolean", Optional},
    {"NecessitaAverbacao", "boolean", Optional},
    {"NotasFiscais", "list of Embarcador.NFe.NotaFiscal", Optional | Nillable},
    {"NumeroAcerto", "int", Optional},
    {"NumeroAutorizacaoColetaEntrega", "string", Optional | Nillable},
    {"NumeroBL", "string", Optional | Nillable},
    {"NumeroBooking", "string", Optional | Nillable},
    {"NumeroCE", "string", Optional | Nillable},
    {"NumeroCIOT", "string", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"NumeroCombis", "decimal", Optional},
    {"NumeroCombisPagas", "decimal", Optional},
    {"NumeroControlePedido", "string", Optional | Nillable},
    {"NumeroDIEmbarque", "string", Optional | Nillable},
    {"NumeroEXP", "string", Optional | Nillable},
    {"NumeroEntregasFinais", "int", Optional},
    {"NumeroLacre1", "string", Optional | Nillable},
    {"NumeroLacre2", "string", Optional | Nillable},
    {"NumeroLacre3", "string", Optional | Nillable},
    {"NumeroOSMae", "string", Optional | Nillable},
    {"NumeroOrdem", "string", Optional | Nillable},
    {"NumeroOrdemServico", "string", Optional | Nillable},
    {"NumeroPager", "string", Optional | Nillable},
    {"NumeroPaletes", "int", Optional},
    {"NumeroPaletesFracionado", "decimal", Optional},
    {"NumeroPaletesPagos", "decimal", Optional},
    {"NumeroPedidoCliente", "string", Optional | Nillable},
    {"NumeroPedidoDevolucao", "string", Optional | Nillable},
    {"NumeroPedidoEmbarcador", "string", Optional | Nillable},
    {"NumeroPedidoICT", "string", Optional | Nillable},
    {"NumeroPedidoProvisorio", "string", Optional | Nillable},
    {"NumeroPedidoTrocaNota", "string", Optional | Nillable},
    {"NumeroPreCarga", "string", Optional | Nillable},
    {"NumeroRastreioCorreios", "string", Optional | Nillable},
    {"NumeroSemiPaletes", "decimal", Optional},
    {"NumeroSemiPaletesPagos", "decimal", Optional},
    {"Observacao", "string", Optional | Nillable},
    {"ObservacaoCTe", "string", Optional | Nillable},
    {"ObservacaoInterna", "string", Optional | Nillable},
    {"ObservacaoLocalEntrega", "string", Optional | Nillable},
    {"ObservacaoProposta", "string", Optional | Nillable},
    {"ObservacaoTransportador", "string", Optional | Nillable},
    {"Onda", "string", Optional | Nillable},
    {"OperadorCargaCPF", "string", Optional | Nillable},
    {"OperadorCargaEmail", "string", Optional | Nillable},
    {"OperadorCargaNome", "string", Optional | Nillable},
    {"Ordem", "string", Optional | Nillable},
    {"OrdemColeta", "int", Optional},
    {"OrdemColetaProgramada", "int", Optional},
    {"OrdemEntrega", "int", Optional},
    {"Origem", "Embarcador.Localidade.Endereco", Optional | Nillable},
    {"PagamentoMaritimo", "Embarcador.Enumeradores.PagamentoMaritimo", Optional | Nillable},
    {"ParametroIdentificacaoCliente", "string", Optional | Nillable},
    {"PedidoDeDevolucao", "boolean", Optional},
    {"PedidoDeSVMTerceiro", "boolean", Optional},
    {"PedidoPallet", "boolean", Optional},
    {"PedidoTrocaNota", "boolean", Optional},
    {"PercentualADValorem", "decimal", Optional},
    {"PeriodoEntrega", "Embarcador.Carga.TipoDetalhe", Optional | Nillable},
    {"PermiteQuebraPedidoMultiplosCarregamentos", "boolean", Optional},
    {"PesoBruto", "decimal", Optional},
    {"PesoLiquido", "decimal", Optional},
    {"PesoTotalPaletes", "decimal", Optional},
    {"PontoPartida", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"PortoChegada", "string", Optional | Nillable},
    {"PortoDestino", "Embarcador.Carga.Porto", Optional | Nillable},
    {"PortoOrigem", "Embarcador.Carga.Porto", Optional | Nillable},
    {"PortoSaida", "string", Optional | Nillable},
    {"PortoViagemDestino", "WebService.Carga.PortoViagem", Optional | Nillable},
    {"PortoViagemOrigem", "WebService.Carga.PortoViagem", Optional | Nillable},
    {"PossuiGenset", "boolean", Optional},
    {"PossuiPendenciaRoteirizacao", "boolean", Optional},
    {"PrevisaoEntregaTransportador", "string", Optional | Nillable},
    {"ProcessamentoEspecial", "Embarcador.Carga.TipoDetalhe", Optional | Nillable},
    {"ProdutoPredominante", "Embarcador.Pedido.Produto", Optional | Nillable},
    {"ProdutoVolumoso", "boolean", Optional},
    {"Produtos", "list of Embarcador.Pedido.Produto", Optional | Nillable},
    {"PropostaComercial", "Embarcador.Carga.PropostaComercial", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
    {"ProtocoloCotacao", "long", Optional},
    {"ProtocoloPedido", "int", Optional},
    {"ProvedorOS", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"QuantidadeConhecimentosTaxaDocumentacao", "int", Optional},
    {"QuantidadeContainerBooking", "int", Optional},
    {"QuantidadeTipoContainerReserva", "int", Optional},
    {"QuantidadeVolumes", "int", Optional},
    {"RealizarCobrancaTaxaDocumentacao", "boolean", Optional},
    {"Recebedor", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"RefEXPTransferencia", "string", Optional | Nillable},
    {"RegiaoDestino", "Embarcador.Localidade.Regiao", Optional | Nillable},
    {"Remetente", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Reserva", "string", Optional | Nillable},
    {"RestricaoEntrega", "string", Optional | Nillable},
    {"Resumo", "string", Optional | Nillable},
    {"RotaEmbarcador", "string", Optional | Nillable},
    {"SenhaAgendamentoEntrega", "string", Optional | Nillable},
    {"SituacaoCarga", "Embarcador.Enumeradores.SituacaoCarga", Optional},
    {"StatusEXP", "Embarcador.Enumeradores.StatusEXP", Optional | Nillable},
    {"StatusPedidoEmbarcador", "Embarcador.Enumeradores.StatusPedidoEmbarcador", Optional | Nillable},
    {"TaraContainer", "int", Optional},
    {"Temperatura", "string", Optional | Nillable},
    {"TemperaturaObservacao", "string", Optional | Nillable},
    {"TerminalPortoDestino", "Embarcador.Carga.TerminalPorto", Optional | Nillable},
    {"TerminalPortoOrigem", "Embarcador.Carga.TerminalPorto", Optional | Nillable},
    {"TipoCalculoCargaFracionada", "Embarcador.Enumeradores.TipoCalculoCargaFracionada", Optional | Nillable},
    {"TipoCargaEmbarcador", "Embarcador.Carga.TipoCargaEmbarcador", Optional | Nillable},
    {"TipoContainerReserva", "Embarcador.Carga.TipoContainer", Optional | Nillable},
    {"TipoDocumentoAverbacao", "Zuzarez.Enumeradores.TipoDocumentoAverbacao", Optional | Nillable},
    {"TipoEmbarque", "string", Optional | Nillable},
    {"TipoOperacao", "Embarcador.Carga.TipoOperacao", Optional | Nillable},
    {"TipoPagamento", "Zuzarez.Enumeradores.TipoPagamento", Optional},
    {"TipoPedido", "Embarcador.Enumeradores.TipoPedido", Optional | Nillable},
    {"TipoProbe", "Embarcador.Enumeradores.TipoProbe", Optional | Nillable},
    {"TipoPropostaFeeder", "Zuzarez.Enumeradores.TipoPropostaFeeder", Optional | Nillable},
    {"TipoRateioProdutos", "Zuzarez.Enumeradores.TipoRateioProdutos", Optional},
    {"TipoSeguro", "string", Optional | Nillable},
    {"TipoServico", "string", Optional | Nillable},
    {"TipoServicoCarga", "Embarcador.Enumeradores.TipoServicoCarga", Optional | Nillable},
    {"TipoTomador", "Zuzarez.Enumeradores.TipoTomador", Optional},
    {"Tomador", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Transbordo", "list of Embarcador.Carga.Transbordo", Optional | Nillable},
    {"TransportadoraEmitente", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"UsarOutroEnderecoDestino", "boolean", Optional},
    {"UsarOutroEnderecoOrigem", "boolean", Optional},
    {"UsuarioCriacaoRemessa", "string", Optional | Nillable},
    {"UtilizarTipoTomadorInformado", "boolean", Optional},
    {"ValidarNumeroContainer", "boolean", Optional},
    {"ValorCusteioSVM", "decimal", Optional},
    {"ValorCustoFrete", "decimal", Optional},
    {"ValorDescarga", "decimal", Optional},
    {"ValorFrete", "Embarcador.Frete.FreteValor", Optional | Nillable},
    {"ValorFreteCalculado", "boolean", Optional},
    {"ValorFreteCobradoCliente", "decimal", Optional},
    {"ValorFreteFilialEmissora", "Embarcador.Frete.FreteValor", Optional | Nillable},
    {"ValorFreteInformativo", "decimal", Optional},
    {"ValorPedagio", "decimal", Optional},
    {"ValorTaxaDocumento", "decimal", Optional},
    {"ValorTaxaFeeder", "decimal", Optional},
    {"ValorTotalPaletes", "decimal", Optional},
    {"ValorTotalPedido", "decimal", Optional},
    {"Veiculo", "Embarcador.Frota.Veiculo", Optional | Nillable},
    {"VeiculoDaNota", "Embarcador.Frota.Veiculo", Optional | Nillable},
    {"Vendedor", "string", Optional | Nillable},
    {"ViaTransporte", "WebService.Carga.ViaTransporte", Optional | Nillable},
    {"Viagem", "Embarcador.Carga.Viagem", Optional | Nillable},
    {"ViagemJaFoiFinalizada", "boolean", Optional},
    {"ViagemLongoCurso", "Embarcador.Carga.Viagem", Optional | Nillable},
    {"ZonaTransporte", "Embarcador.Carga.TipoDetalhe", Optional | Nillable},
};
// WebService.Carga.Protocolos
constexpr wire::ElementDef C195[] = {
    {"Destinatario", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"ParametroIdentificacaoCliente", "string", Optional | Nillable},
    {"RastreamentoPedido", "string", Optional | Nillable},
    {"Remetente", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"protocoloIntegracaoCarga", "int", Optional},
    {"protocoloIntegracaoPedido", "int", Optional},
};

// Ties each contract's key to the array of its elements. Row n goes with array Cn, from 0 to 195;
// the compiler can't notice two arrays swapped, since they all have the same element type. The key
// is the whole path, because last names repeat: Embarcador.CTe.CTe and WebService.CTe.CTe are
// different contracts, and so are the several called Pedido, Veiculo or Motorista. Elements refer
// to other types by these same keys, with "list of " in front for a list, so renaming a key means
// changing every element and wrapper that names it.
const wire::ContractDef Contratos[] = {
    {"Embarcador.Carga.DivisaoCapacidadeModeloVeicular", C0},
    {"Embarcador.Carga.ModeloVeicular", C1},
    {"Embarcador.Carga.TipoOperacao", C2},
    {"Embarcador.Carga.UnidadeDeMedida", C3},
    {"Embarcador.Localidade.Endereco", C4},
    {"Embarcador.Localidade.EnderecoDadosComplementares", C5},
    {"Embarcador.Localidade.Pais", C6},
    {"Embarcador.Localidade.Regiao", C7},
    {"Embarcador.Logistica.SubareaCliente", C8},
    {"Embarcador.Pessoas.Banco", C9},
    {"Embarcador.Pessoas.Certificado", C10},
    {"Embarcador.Pessoas.DadosBancarios", C11},
    {"Embarcador.Pessoas.Empresa", C12},
    {"Embarcador.Pessoas.GrupoPessoa", C13},
    {"Embarcador.Pessoas.Pessoa", C14},
    {"ObjetosDeValor.Cliente", C15},
    {"ObjetosDeValor.Empresa", C16},
    {"ObjetosDeValor.Filial", C17},
    {"ObjetosDeValor.Localidade", C18},
    {"ObjetosDeValor.Motorista", C19},
    {"WebService.MesoRegiao", C20},
    {"Embarcador.Carga.Anexo", C21},
    {"Embarcador.Carga.Motorista", C22},
    {"Embarcador.Carga.MotoristaContato", C23},
    {"Embarcador.ConfiguracaoContabil.CentroResultado", C24},
    {"Embarcador.ConfiguracaoContabil.ContaContabil", C25},
    {"Embarcador.Financeiro.CentroResultado", C26},
    {"Embarcador.Financeiro.Justificativa", C27},
    {"Embarcador.Financeiro.PlanoDeConta", C28},
    {"Embarcador.Frete.Componente", C29},
    {"Embarcador.Frete.ComponenteAdicional", C30},
    {"Embarcador.Frete.FreteRota", C31},
    {"Embarcador.Frete.FreteValor", C32},
    {"Embarcador.Frota.Equipamento", C33},
    {"Embarcador.Frota.Marca", C34},
    {"Embarcador.Frota.Modelo", C35},
    {"Embarcador.Frota.Proprietario", C36},
    {"Embarcador.Frota.SegmentoVeiculo", C37},
    {"Embarcador.Frota.TecnologiaRastreador", C38},
    {"Embarcador.Frota.TipoComunicacaoRastreador", C39},
    {"Embarcador.Frota.Veiculo", C40},
    {"Embarcador.ICMS.ICMS", C41},
    {"Embarcador.ISS.ISS", C42},
    {"Embarcador.Carga.Carregamento", C43},
    {"Embarcador.Pedido.BlocosPedidosCarregamento", C44},
    {"Embarcador.Carga.MontagemCarga.BlocoCarregamento", C45},
    {"Embarcador.Carga.CarregamentoPreCarga", C46},
    {"Embarcador.Carga.AgrupamentoCarga", C47},
    {"Embarcador.Carga.Distribuicao", C48},
    {"Embarcador.Carga.CargaPedidoProduto", C49},
    {"Embarcador.Carga.EDINotfis", C50},
    {"Embarcador.Carga.TipoCargaEmbarcador", C51},
    {"Embarcador.Carga.BlocoCarregamento", C52},
    {"Embarcador.Carga.CentroCusto", C53},
    {"Embarcador.Carga.Doca", C54},
    {"Embarcador.Carga.EmpresaResponsavel", C55},
    {"Embarcador.Carga.FaixaTemperatura", C56},
    {"Embarcador.Carga.TipoDetalhe", C57},
    {"Embarcador.Carga.PropostaComercial", C58},
    {"Embarcador.Carga.Porto", C59},
    {"Embarcador.Carga.TerminalPorto", C60},
    {"Embarcador.Carga.Navio", C61},
    {"Embarcador.Carga.Viagem", C62},
    {"Embarcador.Carga.Schedule", C63},
    {"Embarcador.Carga.Transbordo", C64},
    {"Embarcador.Carga.Container", C65},
    {"Embarcador.Carga.TipoContainer", C66},
    {"Embarcador.Documentos.Documentacao", C67},
    {"Embarcador.Documentos.Protocolos", C68},
    {"Embarcador.Filial.Filial", C69},
    {"Embarcador.Logistica.Fronteira", C70},
    {"Embarcador.Carga.Funcionario", C71},
    {"Embarcador.Usuarios.PerfilAcesso", C72},
    {"Embarcador.Carga.FreteNegociado", C73},
    {"Embarcador.Carga.FreteNegociadoAprovador", C74},
    {"Embarcador.Carga.Averbacao", C75},
    {"Embarcador.NFe.NotaFiscal", C76},
    {"Embarcador.NFe.NotaFiscalContabilizacao", C77},
    {"Embarcador.NFe.Volume", C78},
    {"Embarcador.NFe.Canhoto", C79},
    {"Embarcador.Pedido.Produto", C80},
    {"Embarcador.NFe.Lote", C81},
    {"Embarcador.Pedido.ProdutoDivisaoCapacidade", C82},
    {"WebService.Pedido.Filiais", C83},
    {"WebService.Pedido.Organizacao", C84},
    {"Embarcador.Pedido.FinalidadeProduto", C85},
    {"Embarcador.Pedido.LinhaSeparacao", C86},
    {"Embarcador.Produtos.EnderecoProduto", C87},
    {"Embarcador.Pedido.MarcaProduto", C88},
    {"Embarcador.Pedido.TipoEmbalagem", C89},
    {"Embarcador.Pedido.CanalEntrega", C90},
    {"Embarcador.Pedido.CanalVenda", C91},
    {"Embarcador.Pedido.Deposito", C92},
    {"Embarcador.Pedido.RateioFreteProduto", C93},
    {"Embarcador.Pedido.RateioFreteProdutoComponentes", C94},
    {"Embarcador.CTe.CTe", C95},
    {"WebService.CTe.CTe", C96},
    {"Embarcador.CTe.CTeAnulacao", C97},
    {"Embarcador.CTe.CTeComplementar", C98},
    {"Embarcador.CTe.CTeSubstituicao", C99},
    {"Embarcador.CTe.Duplicata", C100},
    {"Embarcador.CTe.InformacaoCarga", C101},
    {"Embarcador.CTe.QuantidadeCarga", C102},
    {"Embarcador.CTe.UnidadeMedida", C103},
    {"Embarcador.CTe.ProdutoPerigoso", C104},
    {"Embarcador.CTe.Seguro", C105},
    {"Embarcador.CTe.InformacaoModal", C106},
    {"Embarcador.CTe.ModalRodoviario", C107},
    {"Embarcador.CTe.ModalAereo", C108},
    {"Embarcador.CTe.ModalAereoManuseio", C109},
    {"Embarcador.CTe.ModalAquaviario", C110},
    {"Embarcador.CTe.ModalAquaviarioBalsa", C111},
    {"Embarcador.CTe.ModalAquaviarioContainer", C112},
    {"Embarcador.CTe.ModalAquaviarioContainerDocumento", C113},
    {"Embarcador.CTe.ModalFerroviario", C114},
    {"Embarcador.CTe.ModalFerroviarioFerrovia", C115},
    {"Embarcador.CTe.ModalDutoviario", C116},
    {"Embarcador.CTe.ModalMultimodal", C117},
    {"Embarcador.CTe.ModalMultimodalContainer", C118},
    {"Embarcador.CTe.ModalMultimodalContainerDocumento", C119},
    {"Embarcador.CTe.NFe", C120},
    {"Embarcador.CTe.NotaFiscal", C121},
    {"Embarcador.CTe.OutroDocumento", C122},
    {"Embarcador.CTe.DocumentoAnterior", C123},
    {"Embarcador.CTe.DocumentoAnteriorPapel", C124},
    {"WebService.CTe.DocumentosCTe", C125},
    {"WebService.CTe.CTeAnterior", C126},
    {"WebService.CTe.CTeAnteriorNota", C127},
    {"Embarcador.CTe.Observacao", C128},
    {"CTe.Observacao", C129},
    {"WebService.InformacoesAdicionais", C130},
    {"WebService.TipoDT", C131},
    {"WebService.UnidadeNegocio", C132},
    {"WebService.TipoPercurso", C133},
    {"WebService.Carga.Carga", C134},
    {"WebService.Carga.Pedido", C135},
    {"WebService.Carga.NotaFiscal", C136},
    {"WebService.Carga.CargaIntegracaoCompleta", C137},
    {"WebService.Carga.DadosTransporteMaritimo", C138},
    {"WebService.Carga.Despachante", C139},
    {"WebService.Carga.Especie", C140},
    {"WebService.Carga.InLand", C141},
    {"WebService.Carga.NavioViagem", C142},
    {"WebService.Carga.PortoViagem", C143},
    {"WebService.Carga.ViaTransporte", C144},
    {"WebService.Carga.CargaSituacao", C145},
    {"WebService.Carga.CargaCancelamento", C146},
    {"WebService.Carga.CargaAgrupadaAguardandoIntegracao", C147},
    {"WebService.Carga.CargaFilhaAguardandoIntegracao", C148},
    {"WebService.Carga.CodigosIntegracao", C149},
    {"WebService.Carga.DadosTransporte", C150},
    {"WebService.Carga.CargaAtualizacaoRolagem", C151},
    {"WebService.Carga.EmbarqueContainer", C152},
    {"WebService.Carga.AjusteDatasPedido", C153},
    {"WebService.Carga.CargaRotaFrete", C154},
    {"WebService.Carga.CargaPreCalculoFrete", C155},
    {"WebService.Carga.CargaPreCalculoFreteDadosPedido", C156},
    {"WebService.Carga.CargaDocumentos", C157},
    {"WebService.Carga.PostagemCorreios", C158},
    {"WebService.Carga.ValePedagio", C159},
    {"WebService.Carga.PracaValePedagio", C160},
    {"WebService.Carga.Booking", C161},
    {"WebService.Carga.BookingStatus", C162},
    {"WebService.Carga.BookingStatusMaritme", C163},
    {"WebService.Carga.BookingStatusAir", C164},
    {"WebService.Carga.BookingPortage", C165},
    {"WebService.Carga.BookingPortageFreight", C166},
    {"WebService.Carga.BookingPortageRoutingInformation", C167},
    {"WebService.Carga.BookingPortageCargoDetails", C168},
    {"WebService.Carga.BookingContainer", C169},
    {"WebService.Carga.BookingContainerDetails", C170},
    {"WebService.Carga.RetornoBooking", C171},
    {"WebService.Carga.Agrupamento.Agrupador", C172},
    {"WebService.Carga.Agrupamento.PedidoAgrupamento", C173},
    {"WebService.Carga.Agrupamento.Roteirizacao", C174},
    {"WebService.Carga.Resumo.Carga", C175},
    {"WebService.Carga.Resumo.Pedido", C176},
    {"WebService.Carga.Resumo.Documento", C177},
    {"WebService.CargaCancelamento.EnvioCancelamentoCarga", C178},
    {"WebService.CargaCancelamento.EnvioCancelamentoCTe", C179},
    {"WebService.CargaCancelamento.EnvioCancelamentoAverbacaoCTe", C180},
    {"WebService.CargaCancelamento.JustificativaCancelamento", C181},
    {"WebService.CargaCancelamento.CargaCancelamento", C182},
    {"WebService.Carregamento.EncaixeRetira.Carregamento", C183},
    {"WebService.Carregamento.EncaixeRetira.Pedido", C184},
    {"WebService.Carregamento.EncaixeRetira.Produto", C185},
    {"WebService.GestaoPatio.AtualizacaoStatusEtapa", C186},
    {"WebService.Pedido.AlteracaoPedido", C187},
    {"WebService.Pedido.RetornoAlteracaoPedido", C188},
    {"WebService.Rest.DocumentoTransporte", C189},
    {"WebService.Rest.Motorista", C190},
    {"WebService.Rest.Veiculo", C191},
    {"WebService.RestCliente.Pedido", C192},
    {"WebService.RestCliente.Stage", C193},
    {"WebService.Carga.CargaIntegracao", C194},
    {"WebService.Carga.Protocolos", C195},
};

// The generic answers around the contracts: the kind of wrapper, its key and the type it carries.
// An Envelope names its payload in full, so an array is written "list of ..."; a Page names the
// type of a single item. Paged answers take two rows: RetornoOfPaginacaoOfint51p1vPsU carries
// PaginacaoOfint, which carries int. The endings belong to the keys and must stay letter for
// letter: RetornoOfCargapqvO6z3K carries WebService.Carga.Resumo.Carga, while
// RetornoOfCargaVQbIXuKl carries WebService.Carga.Carga. The 29 envelopes and 9 pages are counted
// in the cargo tables' test.
const wire::WrapperDef Retornos[] = {
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfAgrupamentoCargaYCIsJlsP",
     "Embarcador.Carga.AgrupamentoCarga"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl",
     "list of WebService.Carga.CargaAgrupadaAguardandoIntegracao"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfCargaCancelamentog6I2ue_Sm",
     "list of WebService.CargaCancelamento.CargaCancelamento"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfCargaIntegracaoVQbIXuKl",
     "list of WebService.Carga.CargaIntegracao"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfCargaSituacaoVQbIXuKl",
     "list of WebService.Carga.CargaSituacao"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfCargaVQbIXuKl", "list of WebService.Carga.Carga"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfDocumentacaooGuvdyq5",
     "list of Embarcador.Documentos.Documentacao"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfEDINotfisYCIsJlsP",
     "list of Embarcador.Carga.EDINotfis"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfProtocolosVQbIXuKl",
     "list of WebService.Carga.Protocolos"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfRateioFreteProdutoknUzgH84",
     "list of Embarcador.Pedido.RateioFreteProduto"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfstringuHEDJ7Dj", "list of string"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfboolean", "boolean"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfCargaCancelamentoVQbIXuKl",
     "WebService.Carga.CargaCancelamento"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfCargapqvO6z3K", "WebService.Carga.Resumo.Carga"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfCargaVQbIXuKl", "WebService.Carga.Carga"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfCarregamentoPreCargaYCIsJlsP",
     "Embarcador.Carga.CarregamentoPreCarga"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfint", "int"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU",
     "ZUR.WebService.PaginacaoOfCarregamentoYCIsJlsP"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfint51p1vPsU", "ZUR.WebService.PaginacaoOfint"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU",
     "ZUR.WebService.PaginacaoOfModeloVeicularYCIsJlsP"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU",
     "ZUR.WebService.PaginacaoOfProtocolosoGuvdyq5"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU",
     "ZUR.WebService.PaginacaoOfProtocolosVQbIXuKl"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU",
     "ZUR.WebService.PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU",
     "ZUR.WebService.PaginacaoOfTipoCargaEmbarcadorYCIsJlsP"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU",
     "ZUR.WebService.PaginacaoOfTipoOperacaoYCIsJlsP"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU",
     "ZUR.WebService.PaginacaoOfValePedagioVQbIXuKl"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfProtocolosVQbIXuKl", "WebService.Carga.Protocolos"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX",
     "Embarcador.Enumeradores.RetornoSolicitacaoCancelamento"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfstring", "string"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfCarregamentoYCIsJlsP", "Embarcador.Carga.Carregamento"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfint", "int"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfModeloVeicularYCIsJlsP", "Embarcador.Carga.ModeloVeicular"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfProtocolosoGuvdyq5", "Embarcador.Documentos.Protocolos"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfProtocolosVQbIXuKl", "WebService.Carga.Protocolos"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H",
     "WebService.Pedido.RetornoAlteracaoPedido"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfTipoCargaEmbarcadorYCIsJlsP",
     "Embarcador.Carga.TipoCargaEmbarcador"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfTipoOperacaoYCIsJlsP", "Embarcador.Carga.TipoOperacao"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfValePedagioVQbIXuKl", "WebService.Carga.ValePedagio"},
};

} // namespace

// The only way to the contract table from outside, as the table itself is in an unnamed namespace.
// Rows can't be relied on to come after the types they use: DadosBancarios refers to Pessoa and
// Pessoa back to DadosBancarios, so no order would satisfy both, and names can be resolved only
// once all the rows are known.
std::span<const wire::ContractDef> ContratosCargas()
{
    // The span takes its length from the array, so a new row is included without a count to update
    // here. It views the table without copying it, and the table lives as long as the program, so
    // callers may keep the view.
    return Contratos;
}

// Gives the wrappers apart from the contracts, because a row here has no element list, only a kind
// and a payload. Payload names point into the contract table, to enumerations, to simple types and
// to other rows of this same table: the envelopes of pages come before the pages they name, so
// here too a name may refer to a later row.
std::span<const wire::WrapperDef> RetornosCargas()
{
    // As with the contracts, a view of the static table with its length taken from the array.
    return Retornos;
}
