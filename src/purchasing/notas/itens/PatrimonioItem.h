// The fixed assets of an incoming item: the item editor's tab "Patrimônio", which describes the assets the item brings
// in and their CIAP credit, and the operations that turn the item into assets and instalments in the database.
#pragma once

#include "frame/Frame.h"
#include "purchasing/notas/itens/PatrimonioItem.sql.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TPatrimonioItem {
    using sql = PatrimonioItem_sql;

public:
    explicit TPatrimonioItem(TF_Nota_Entrada_Detalhe_Item_Novo& editor);

    Layout Arranjo();
    /// The show of an item: the tab follows the category's asset control and is laid out by its operation.
    void Mostra();

    /// The assets of a new item; always true.
    bool GerarBem();
    /// The asset that carries the item's first code takes the item's values.
    void atualizaDadosBemPatrimonio();
    /// True when the instalments agree with the item; false after saying why.
    bool validaSomaParcelaCIAPBem();
    /// Deletes the item's instalments; with `confirma`, in a block of its own that commits.
    void excluirCiapItem(const Variant& item, bool confirma = true);
    void Base_Depreciacao_Bem();
    /// Stores the item without its full check.
    void gravaItemPatrimonio();
    Variant buscaIdBemPorCodigo(const Variant& codigo, const Variant& empresa);
    /// The close of the editor: false when the user keeps it open over location quantities that differ from the
    /// item's; otherwise each location row's cost object goes to as many of the item's assets as it holds.
    bool AtribuiLocalizacoes();
    /// The editor closes or turns to a new item: loading the next item's CIAP box must not zero anything.
    void RenovaItem()
    {
        tagGerarCiap = false;
        somaAvisada = -1;
    }

    TQuery Q_SeriePlaca, Q_CiapBem, Q_Localizacao_Bem, Q_Bem;

    TPanel pnlPrincipal;
    TLabel lbCodigoBem;
    TDBEdit DBEdit29;
    TSpeedButton SpeedButton8;
    TDBEdit DBEdit21, DBEdit34;
    TPanel pnlGeral;
    TDBEdit DBEdit22;
    TSpeedButton SpeedButton3;
    TDBText txtCategoria;
    TDBEdit DBEdit25;
    TSpeedButton B_Marca;
    TDBText txtMarca;
    TDBEdit DBEdit24;
    TSpeedButton SpeedButton4;
    TDBText txtModelo;
    TPanel pnlDepreciacao;
    TDBNumEdit DBEdit30;
    TPanel pnlCiap;
    TDBCheckBox cbGerarCIAP;
    TDBNumEdit DBValorCredito;
    TLabel lbNumeroParcela;
    TDBComboBox cbNumeroParcela;
    TLabel lbValorOriginal;
    TDBNumEdit dbeValorOriginalCiap;
    TLabel lbValorParcela;
    TNumEdit edtValorParcela;
    TSpeedButton bGerarParcelas;

    TPageControl pgcPatrimonio;
    TTabSheet tsSeriePlaca;
    TDBGrid grdSeriePlaca;
    TTabSheet TabSheet4;
    TDBNumEdit DBEdit31, DBEdit27;
    TLabel lbAcumulada;
    TDBNumEdit DBEdit32;
    TDBText txtValorBase;
    TTabSheet tsLocalizacao;
    TPageControl pgcLocalizacao;
    TTabSheet tsObjetoCusto;
    TDBGrid grdLocalizacao;
    TSpeedButton b_AdicionaHistorico, b_ExcluiHistorico;
    TMenuItem Adiciona3, Exclui3;
    TPopupMenu PopupLocalizacao;
    TTabSheet tsGeral;
    TPanel pnlObjetoCusto;
    TDBEdit DBEdit23;
    TSpeedButton SpeedButton7;
    TDBText txtObjetoCusto;
    TPanel pnlLocal;
    TDBEdit DBEdit28;
    TSpeedButton SpeedButton5;
    TDBText txtLocal;
    TDBEdit DBEdit33;
    TSpeedButton SpeedButton6;
    TDBMemo memoObservacao;
    TTabSheet tsCiap;
    TDBGrid grdCiap;
    TTabSheet tsComplemento;
    TDBMemo memoComplemento;
    TTabSheet tsAgregado;
    TDBEdit DBEdit35;
    TSpeedButton SpeedButton9;
    TDBText txtAgregado;

private:
    TQuery& Item() const;
    bool Editando() const;
    /// The category controls assets and the operation brings them in: an acquisition or a transfer.
    bool GeraBens() const;
    void Trava(TControl& controle, bool trava);
    void LayoutPorOperacao();
    void cbGerarCIAPClick();
    void DBValorCreditoExit();
    void cbNumeroParcelaChange();
    void cbNumeroParcelaExit();
    void bGerarParcelasClick();
    void DBEdit34Enter();
    void DBEdit34Exit();
    void DBEdit29Exit();
    void DBEdit22Exit();
    void DBEdit31Exit();
    void DBEdit25Exit();
    void DBEdit24Exit();
    void DBEdit23Exit();
    void DBEdit28Exit();
    void DBEdit35Exit();
    void AbreParcelas();
    void AbreSeriePlaca();
    void AbreLocalizacao();
    /// The location rows' sum, kept for the close, and the message when it passes the item's quantity.
    void VerificaSomaLocalizacao();
    void TabSheet1Show();
    void tsSeriePlacaShow();
    void tsCiapShow();
    void b_AdicionaHistoricoClick();
    void b_ExcluiHistoricoClick();
    /// The item is stored with the full check and put back in edit.
    void GravaItem();
    Variant ProximoCodigo();
    bool CodigoOcupado(const QString& codigo, bool daEmpresa);

    TF_Nota_Entrada_Detalhe_Item_Novo& editor;
    /// Set once the show has laid the tab out: only a click of the user then zeroes the CIAP and deletes instalments.
    bool tagGerarCiap = false;
    /// The location sum last warned about.
    double somaAvisada = -1;
};
