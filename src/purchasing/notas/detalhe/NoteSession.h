// What the incoming-invoice editor knows about the note it shows, apart from its widgets: the category's switches, the
// import that created the note, the access key's state at the authority and the reclassification that a save owes.
// The item editor, the import screens and the header's rules read it as the editor's state.
#pragma once

#include "platform/core/Variant.h"

class TF_DetailGrid;
class TQuery;

/// The import flags are one per process: an import screen sets them while the editor may be hidden.
/// NotaGeradaPorImportacao: the note was created from an XML (also called "importing the XML"). ImportacaoAutomatica:
/// an import runs without a user (the Multi CT-e import and the unattended imports), so errors are raised, not asked.
/// Both are declared with the list, which owns them: purchasing/notas/U_Nota_Entrada_Novo.h.
struct NoteSession {
    explicit NoteSession(TF_DetailGrid& editor) : editor(editor) {}

    /// Puts the header in edit state, saves it with the editor's own save, and edits it again; a closed note ("F") is
    /// left as it is. The tabs and dialogs that write detail rows of a new note save the header first through it.
    void saveHeaderAndReedit();

    // ---- The category's switches, read at every show and at the category's exit

    qint64 obriga_ordem_compra = 0;
    qint64 contrato_despesa = 0;
    qint64 solicita_boletim_ocorrencia = 0;
    qint64 exige_ordem_abastecimento = 0;
    qint64 utiliza_registroc100 = 0;
    qint64 vObrigatorioTituloPagar = 0;
    qint64 vRealizaApontamentoRetornoNotaRemessa = 0;
    bool valida_comissao = false, valida_comissao_compra = false, valida_fechamento_frete_compra = false;
    bool valida_ordem_compra_animais = false;
    /// The purchase-order box's add and delete act; an imported note has them detached.
    bool acoesOrdemCompra = true;
    qint64 vNFE_Produtor_Rural = 0;
    qint64 vNF_Frete = 0;
    qint64 quebraPeso = 0;
    qint64 utilizaQuantidadeCaixa = 0;
    qint64 v_credito_icms_ativo_permanente = 0;
    double NFE_transferenciaICMS = 0;
    double NFeEstorno = 0;
    /// The return note is not printed by the company, so a bulletin's state follows the note.
    bool v_atualiza_boletim = false;
    qint64 vInformarQtdeAuxMovEstoque = 0;
    /// The category moves stock (its `ESTOQUE`; empty counts as 0).
    qint64 Estoque = 0;
    double FsolicitarBoletimOcorrencia = 0;
    /// An import under the CAT 108/2013 ordinance, whose total is not worked out here.
    bool v_nf_importacao_cat108 = false;

    // ---- The company's settings

    qint64 GERAR_ITEM_ENTRADA = 0;
    qint64 plano_contas_unificado = 0;
    /// A freight category chosen on the open screen offers the apportionment table over the distribution.
    bool tabelaRateioPorFrete = false;
    qint64 utiliza_workflow = 0;
    QString V_Ressarcimento_Automatico = "N";

    // ---- The invoices tab

    /// The expenses charged to the note's export invoices, as the tab last summed them.
    Currency valor_total_invoice;

    // ---- The import context

    /// The key of the XML that created the note, for the authority's mark of a validated key.
    QString ChaveImportada;
    /// The note that an XML import has just created, which the import closes.
    Variant SequenceNotaEntradaImportacao;
    /// A close or a check found divergences; while set, every show opens the conference tab.
    bool encontrouDivergencia = false;

    // ---- The reclassification that the next save pushes

    /// "N" none, "I" closing, "D" reopening.
    QString Tipo_Operacao = "N";
    /// "S" while a push is due, "N" after it was sent.
    QString EnviaWebHooks = "N";

    // ---- The access key at the authority

    /// The last key checked.
    QString v_ChaveAcessoNfe;
    /// The key's situation as the check found it ("CANCELADA", "NÃO LOCALIZADA"); "N" when it raised nothing.
    QString ErroChaveAcessoSefaz = "N";
    /// 1 once a synchronisation with the authority was asked for, 0 again after the not-found message.
    int SincronizacaoSolicitada = 0;
    /// The document server of the XML store: its host and port.
    QString ServerURL;

    // ---- Values at show, to tell what the user changed

    /// 0 while the header is being inserted.
    int auxT = 0;
    Variant v_codigo_cliente_old, v_codigo_fornecedor_old;
    QString vCGCFornecedorold;
    double codigo_fornecedor_pesquisa_lupa = 0;
    QString v_codigo_modelo_documento_old;
    Variant v_sequencial_categoria_entrada_old;
    Variant numero_antigo;
    double new_despesas_acessorias = 0, old_despesas_acessorias = 0;
    double new_total_produtos = 0, old_total_produtos = 0;
    double new_descontos = 0, old_descontos = 0;
    /// The width, in characters, of the product column of the physical reception.
    int v_larguracoluna = 40;
    bool vSelecao = false;
    bool V_Carrega_CPF_CNPJ = false;
    bool nao_gravou_detalhe = false;
    int tamanho_form = 0;
    /// The screen state last set: false while the note is only looked at (closed, cancelled, denied, awaiting
    /// analysis). Moving to another row of a detail grid then leaves its buttons as the screen state set them.
    bool telaEditavel = true;

private:
    TF_DetailGrid& editor;
};
