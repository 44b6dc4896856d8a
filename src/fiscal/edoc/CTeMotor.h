// The CT-e of the local console through the CT-e engine: each ticked CT-e converted from its TX2 text, signed, sent
// to the authority on its own and its answer applied as the document server's would be.
#pragma once

#include "fiscal/edoc/CTeServidor.h"

class TF_eDoc_Nativo;

class CTeMotor final : public CTeServidor {
public:
    explicit CTeMotor(TF_eDoc_Nativo& console);

    void gerenciaEnvioCTe(TQuery& selecao) override;
    void gerenciaResolveCTe(TQuery& selecao) override;
    void consultarStatusCTe() override;
    void alterarModoCTe(const QString& descricao) override;
    /// The engine's DACTE of the stored XML, on the default printer or as a PDF.
    bool imprimirDacte(const TDataSet& cte) override;
    void dactePdf(const TDataSet& cte, const QString& arquivo) override;
    /// The XML and the DACTE of each CT-e to each invoicing address of its taker, through the engine's mail.
    void gerenciaReenvioEmailsCte(TQuery& selecao, bool aposAutorizacao = false) override;
    void enviarEmailCTe(const TDataSet& cte, bool logar);
    /// The labels of the normal and the contingency services, each asked of the authority in its mode; the mode
    /// chosen is the engine's again afterwards. A failure only changes the label.
    void verificarStatusCTe();

    /// One CT-e after another, in the order of the grid of the tab shown; the last answer is returned.
    TRetornoManager enviarLoteCTe(TQuery& selecao);
    /// The authority's answer for the key, as a result.
    TRetornoManager consultarCTe(const QString& chave, double id) override;
    /// The engine's cancellation event is kept by the cancellation itself.
    QString consultarXmlCancelamentoCTe(const QString&) override { return {}; }
    /// Consults one CT-e and applies what the authority holds; a failure is logged in red.
    void resolverUmCTe(int id, const QString& chave, const QString& numero);

private:
    bool consultaStatusDoServidor() const override { return false; }
    OrdemVeiculos ordemVeiculos() const override { return OrdemVeiculos::TracaoPrimeiro; }
    /// The cancellation event through the engine; a refusal is logged, and the database's cancellation undone.
    bool enviarCancelamentoCTe(const TDataSet& cte, QString& xml, QString& data) override;
    /// The engine handed the event back with its answer.
    void lerEventoCancelamentoCTe(const QString&, double, QString&, QString&) override {}
    /// The engine keeps nothing beyond the file that its send wrote.
    QString xmlGuardado(const QString&) override { return {}; }
    /// The XML that the CT-e stores.
    QString xmlParaExportacao(const QString&, const QString& guardado) override { return guardado; }

    TF_eDoc_Nativo& nativo;
};
