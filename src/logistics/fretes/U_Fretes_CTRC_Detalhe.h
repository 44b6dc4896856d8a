// The editor of one freight bill of the freight-bill list: parties, route, vehicle, cargo, freight values and taxes,
// insurance and the transported invoices. It edits the list's row; the list's events hold the save rules.
#pragma once

#include "frame/Frame.h"

// Forward declarations are enough, since the class holds one of these forms by reference and the
// other through a unique_ptr.
class TF_Fretes_CTRC;
class TF_Frete_CTRC_Nota;

// Most controls are bound by field name to the row being edited, so a value written to MainTable
// shows up in them. Plain TLabel members are not bound: the exit handlers fill them, and they are
// empty until one has run. Members are built in the order written here, which matters where one is
// passed to another.
class TF_Fretes_CTRC_Detalhe : public TF_DetailGrid2 {
public:
    /// It edits the row of the open freight-bill list.
    TF_Fretes_CTRC_Detalhe();
    // Defined in the source file, where TF_Frete_CTRC_Nota is a complete type.
    ~TF_Fretes_CTRC_Detalhe() override;

    // Resets the state kept from the previous opening, then either fills the defaults of a new
    // bill or replays the exit handlers of a stored one.
    void FormShow() override;

    /// The freight of the weight at the table's price per tonne, when both are known.
    static Currency ValorFrete(double peso, double valorTonelada);
    // Writes BASE_CALCULO and VALOR_TOTAL from the amounts in the row, and does nothing unless the
    // row is being edited.
    void CalculaTotais();
    // Needs the sender's state in its caption, the recipient's state in the row and a payer from 0
    // to 3; it refuses with a message when one is missing.
    void DerivaCfop();
    /// Shows the page and focuses the control of the field.
    void MostraCampo(int pagina, const QString& campo);

    // Saves pending changes to the bill before the new invoice is entered, which the other two
    // invoice buttons do not do.
    void B_IncluiNotaClick();
    void B_AlteraNotaClick();
    void B_ExcluiNotaClick();
    // Appends the standard text of the parameters on a new line, or sets it alone when the
    // observation is empty.
    void B_ObservacaoClick();
    /// Adds the keeping temperature of the transported invoice's products as a line of the observation.
    void B_CondicoesClick();

    // The three queries stand ahead of the grid and the combos that take them as arguments, so
    // they are constructed before those controls and destroyed after them.
    TQuery Q_FreteCTRCNota{this};
    TQuery Q_ResponsavelSeguro{this};
    TQuery Q_UnidadeMedida{this};

    TPageControl PageControl1{this};
    TTabSheet TabCTRC{this, "&CTRC"};
    TTabSheet TabAdicionais{this, "Dados Adicionais"};
    TTabSheet TabNotas{this, "&Nota Fiscal Transportada"};

    TDBText T_Chave{this, "ID_FRETE_CTRC"};
    TDBEdit E_Numero{this, "NUMERO_CTRC", {.chars = 10}};
    TDBEdit E_Serie{this, "SERIE", {.chars = 4}};
    TDBDateEdit E_DataEmissao{this, "DATA_EMISSAO"};
    TDBDateEdit E_DataRetorno{this, "DATA_RETORNO"};
    TDBDateEdit E_DataPrevisao{this, "DATA_PREVISAO_ENTREGA"};
    TDBText T_Formulario{this, "NUMERO_CTRC", {.bold = true}};
    // The value 2 is not offered here, although DerivaCfop accepts the whole range from 0 to 3.
    TDBRadioGroup R_QuemPaga{this, "QUEMPAGA", "Frete", {{"Pago", 0}, {"A Pagar", 1}, {"Outros", 3}}};
    // PrecoFreteExit overwrites this choice with the type of the selected price while the bill is
    // being edited.
    TDBRadioGroup R_TipoPreco{this, "TIPO_PRECO", "Tipo de Frete ", {{"Carne", 1}, {"Farinha", 2}, {"Sebo", 3}}};
    TDBRadioGroup R_TipoViagem{this, "TIPO_VIAGEM", "Tipo Viagem", {{"Ida", "I"}, {"Volta", "V"}}};
    TDBRadioGroup R_TipoServico{this, "TIPO_SERVICO", "Tipo Serviço", {{"Normal", 0}, {"Subcontratação", 1}}};

    TCampoCodigo Remetente{this, "ID_ENTIDADE_REMETENTE"};
    TLabel L_EnderecoRemetente{this, ""};
    TLabel L_CidadeRemetente{this, ""};
    // Serves as input too: DerivaCfop reads the state of origin from this caption, whether the
    // sender or its rural property filled it.
    TLabel L_UfRemetente{this, ""};
    TLabel L_CnpjRemetente{this, ""};
    TLabel L_InscricaoRemetente{this, ""};
    TDBCheckBox CK_RuralRemetente{this, "PROPRIEDADE_RURAL_REMETENTE", "Pr. Rural"};
    TCampoCodigo PropriedadeRemetente{this, "ID_PROPRIEDADE_REMETENTE"};

    TCampoCodigo Destinatario{this, "ID_ENTIDADE_DESTINATARIO"};
    // The recipient's address is stored in the bill itself, so it may differ from the registered
    // one. DestinatarioExit decides whether it can be typed.
    TDBEdit E_EnderecoDestinatario{this, "ENDERECO_DESTINATARIO", {.chars = 40}};
    TDBEdit E_CidadeDestinatario{this, "CIDADE_DESTINATARIO", {.chars = 25}};
    TDBEdit E_UfDestinatario{this, "UF_DESTINATARIO", {.chars = 3}};
    TLabel L_CnpjDestinatario{this, ""};
    TLabel L_InscricaoDestinatario{this, ""};
    TDBCheckBox CK_RuralDestinatario{this, "PROPRIEDADE_RURAL_DESTINATARIO", "Pr. Rural"};
    TCampoCodigo PropriedadeDestinatario{this, "ID_PROPRIEDADE_DESTINATARIO"};

    TCampoCodigo Transportadora{this, "TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA"};
    TCampoCodigo Veiculo{this, "CODIGO_VEICULO", "DESCRICAO_VEICULO"};
    TDBEdit E_Marca{this, "MARCA_VEICULO", {.chars = 15}};
    TDBEdit E_Placa{this, "PLACA", {.chars = 9}};
    // Holds the state of the plate, not that of the plate's city, which is UF_PLACA.
    TCampoCodigo UfPlaca{this, "UF_PLACA_V", {}, {.chars = 3}};
    TCampoCodigo CidadePlaca{this, "ID_CIDADE_PLACA", "CIDADE_PLACA"};
    TDBText T_UfCidadePlaca{this, "UF_PLACA"};
    TDBEdit E_PlacaCarreta{this, "PLACA_CARRETA", {.chars = 9}};
    TCampoCodigo Motorista{this, "CODIGO_MOTORISTA", "NOME_MOTORISTA"};
    TCampoCodigo Viagem{this, "ID_VIAGEM_TRANSPORTADORA", {}, {.chars = 8}};

    TDBNumEdit E_PesoFrete{this, "PESO_FRETE", {.decimals = 3, .format = ",0.000"}};
    TCampoCodigo PrecoFrete{this, "ID_PRECO_FRETE"};
    TLabel L_ValorTonelada{this, "", {.bold = true}};
    // Recalculated on entry from weight and price when both are positive.
    TDBCurrencyEdit E_ValorFrete{this, "VALOR_SUBTOTAL"};
    TDBCurrencyEdit E_SecCat{this, "VALOR_SEC_CAT"};
    TDBCurrencyEdit E_Despesas{this, "VALOR_DESPESAS"};
    TDBCurrencyEdit E_Pedagio{this, "VALOR_PEDAGIO"};
    TDBCurrencyEdit E_Outros{this, "VALOR_OUTROS"};
    TDBCurrencyEdit E_BaseCalculo{this, "BASE_CALCULO"};
    TDBCurrencyEdit E_Aliquota{this, "ALIQUOTA"};
    // Filled on leaving the rate, and added to the total only when ICMS_PAGO_TOMADOR is set.
    TDBCurrencyEdit E_ValorIcms{this, "VALOR_ICMS"};
    TCampoCodigo SituacaoIcms{this, "SITUACAO_TRIBUTACAO_ICMS", {}, {.chars = 4}};
    // SituacaoIcmsExit enables it only for a tax situation that has a reduction.
    TDBCurrencyEdit E_AliquotaReducao{this, "ALIQUOTA_REDUCAO"};
    TDBCurrencyEdit E_Total{this, "VALOR_TOTAL"};
    TCampoCodigo Cfop{this, "CODIGO_NATUREZA_OPERACAO", {}, {.chars = 7}};

    TCampoCodigo Consignatario{this, "ID_ENTIDADE_CONSIGNATARIO", "NOME_CONSIGNATARIO"};
    TDBEdit E_EnderecoConsignatario{this, "ENDERECO_CONSIGNATARIO", {.chars = 40}};
    TDBEdit E_CidadeConsignatario{this, "CIDADE_CONSIGNATARIO", {.chars = 25}};
    TDBEdit E_UfConsignatario{this, "UF_CONSIGNATARIO", {.chars = 3}};
    TDBText T_CnpjConsignatario{this, "CPF_CNPJ_CONSIGNATARIO"};
    TDBText T_InscricaoConsignatario{this, "RG_INSC_CONSIGNATARIO"};

    TCampoCodigo CidadeColeta{this, "ID_CIDADE_COLETA", "CIDADE_COLETA"};
    TDBText T_UfColeta{this, "UF_COLETA"};
    TCampoCodigo CidadeEntrega{this, "ID_CIDADE_ENTREGA", "CIDADE_ENTREGA"};
    TDBText T_UfEntrega{this, "UF_ENTREGA"};
    // Takes 200 characters, while B_Observacao adds its text only if at most 92 are already there.
    TDBMemo M_Observacao{this, "OBSERVACAO", {.lines = 4, .maxLength = 200}};
    TSpeedButton B_Observacao{this, "Insere Observação Padrão (F8)", Icon::Paste};
    TSpeedButton B_Condicoes{
        this, "", Icon::Comment, {.hint = "Condições Especiais de Transpoortes", .shortcut = "F9"}};
    TMenuItem InsereObservacao1{this, B_Observacao, "F8"};
    TDBEdit E_Rntrc{this, "NUMERO_RNTRC", {.chars = 14}};
    TDBEdit E_Seguradora{this, "SEGURADORA", {.chars = 30}};
    TDBEdit E_Apolice{this, "NUMERO_APOLICE", {.chars = 20}};
    TDBEdit E_Averbacao{this, "AVERBACAO", {.chars = 20}};
    TDBLookupCombo L_ResponsavelSeguro{
        this, "RESPONSAVEL_SEGURO", {Q_ResponsavelSeguro, "CODIGO", "DESCRICAO"}, {.chars = 20}};

    TGroupBox G_Mercadoria{this, " Mercadoria Transportada "};
    TCampoCodigo NaturezaCarga{this, "ID_NATUREZA_CARGA", "DESCRICAO_NATUREZA"};
    TDBNumEdit E_Volumes{this, "QTDE_VOLUMES"};
    TDBLookupCombo L_UnidadeMedida{this, "UNIDADE_MEDIDA", {Q_UnidadeMedida, "CODIGO", "DESCRICAO"}, {.chars = 10}};
    TDBEdit E_Especie{this, "ESPECIE", {.chars = 15}};
    TDBNumEdit E_PesoFatura{this, "PESO_FATURA", {.decimals = 3, .format = ",0.000"}};
    TDBNumEdit E_M3Litros{this, "M3_LITROS", {.decimals = 3}};
    TDBCurrencyEdit E_TotalFatura{this, "TOTAL_FATURA"};
    TDBGrid GridNotas{this, Q_FreteCTRCNota, {.lines = 6}};
    TSpeedButton B_IncluiNota{this, "", Icon::New, {.hint = "Inclui Itens Pedido", .shortcut = "Ctrl+Ins"}};
    TSpeedButton B_AlteraNota{this, "", Icon::Edit, {.hint = "Altera Itens Pedido", .shortcut = "Alt+Return"}};
    TSpeedButton B_ExcluiNota{this, "", Icon::Delete, {.hint = "Exclui Itens Pedido", .shortcut = "Ctrl+Del"}};

    /// The price per tonne of the chosen price table.
    double Valor_Frete = 0;
    // True from FormShow until PrecoFreteExit first finishes; meanwhile the toll of the price is
    // not copied.
    bool InicForm = false;
    // The price code found on entering the price field, compared with the code on leaving it.
    Variant v_old_id_preco_frete;
    // The cargo nature at the time of opening, against which NaturezaCargaExit compares each later
    // choice.
    qint64 v_old_natureza_carga = 0;
    qint64 v_new_natureza_carga = 0;

    // Owned by this form and given a reference to it on construction.
    std::unique_ptr<TF_Frete_CTRC_Nota> F_Nota;

private:
    void Arrange();
    void Liga();
    void RemetenteExit();
    void DestinatarioExit();
    void ConsignatarioExit();
    void PropriedadeRemetenteExit();
    void PropriedadeDestinatarioExit();
    void NaturezaCargaExit();
    void PrecoFreteExit();
    void VeiculoExit();
    void UfPlacaExit();
    void SituacaoIcmsExit();
    void AliquotaExit();
    void MostraPropriedades();
    void HabilitaVeiculo(bool habilita);
    /// Whether the stored value of the field differs from the one before this edit, or the bill is new.
    bool Mudou(const char* campo) const;
    // Reloads the transported invoices by the bill's current ID_FRETE_CTRC.
    void AbreNotas();

    // The open list, which supplies the company, the parameters and the check for numbers already
    // used. It is not owned and has to outlive this form.
    TF_Fretes_CTRC& lista;
};

inline FormVar<TF_Fretes_CTRC_Detalhe> F_Fretes_CTRC_Detalhe;
