// The errors of the MDF-e engine. Its central classes leave a line in "mdfe_exception.log", in the folder that a MDF-e
// component last named as its error-log folder, or else in the program's.
#pragma once

#include "componentes/kit/KitException.h"

namespace mdfe {

/// Raised by the setting conversions; it logs nothing.
class EKitException : public Exception {
public:
    using Exception::Exception;
};

/// Raised by the log itself, when its line cannot be written.
class EKitMDFeBaseException : public EKitException {
public:
    using EKitException::EKitException;
};

class EKitMDFeException : public EKitMDFeBaseException {
public:
    explicit EKitMDFeException(const QString& message, const char* className = "EKitMDFeException");
    /// The message was formatted from its arguments. Its line has one blank after the dash, where the other has two.
    EKitMDFeException(KitCreateFmt, const QString& message, const char* className = "EKitMDFeException");

private:
    EKitMDFeException(const QString& message, const char* className, const QString& dash);
};

/// Runs an action; its failure is raised again as `Error`, with the message between `prefixo` and `sufixo`.
template <class Error, class Action>
decltype(auto) RelancarComo(const QString& prefixo, const QString& sufixo, Action&& acao)
{
    try {
        return acao();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        throw Error(prefixo + erro.Message() + sufixo);
    }
}

/// The folder of the log from now on; a MDF-e component names it as it takes its error-log folder.
void DefinirPastaLogExcecoes(const QString& folder);

#define MDFE_EXCEPTION(Name, Base)                                                                                     \
    struct Name : Base {                                                                                               \
        explicit Name(const QString& message, const char* className = #Name) : Base(message, className) {}             \
        Name(KitCreateFmt, const QString& message, const char* className = #Name)                                      \
            : Base(CreateFmt, message, className)                                                                      \
        {}                                                                                                             \
    }

MDFE_EXCEPTION(EKitMDFeVersaoManualException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeLoadConfigException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeSaveConfigException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeXMLInvalidoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeEnderecoNaoEncontradoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeCheckParamsException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeEventoCheckParamsException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeTamanhoLoteException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeAssinaturaException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeFalhaEsquemaException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeDFeNSUInvalidaException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeDFeCNPJInvalidoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeDFeCPFInvalidoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeDFeException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeEventosException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeDescompactarXMLException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeDataSetException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeArquivoNaoEncontradoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeGerarXMLDestinatarioException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeTamanhoMaximoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeTamanhoMinimoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeCancelarEventoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeInclusaoDFeEventoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeXMLEventoDestinatarioException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeEncerrarEventoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeIncluirCondutorEventoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFePagamentoOperacaoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeAlteracaoPagamentoServicoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeTipoOperacaoXMLDestinatarioException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeEnviarMDFeException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeChavesTemporariasException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeReportException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeChecaCertificadoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeCheckConfigException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeDirNotFoundException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeConfirmacaoServicoException, EKitMDFeException);
MDFE_EXCEPTION(EKitMDFeAutoUpdaterException, EKitMDFeException);

MDFE_EXCEPTION(EKitMDFeDataSetCreateException, EKitMDFeDataSetException);
MDFE_EXCEPTION(EKitMDFeDataSetTX2ConteudoInvalidoException, EKitMDFeDataSetException);
MDFE_EXCEPTION(EKitMDFeDataSetModalNaoEncontradoException, EKitMDFeDataSetException);
MDFE_EXCEPTION(EKitMDFeDataSetMultiplosModaisException, EKitMDFeDataSetException);
MDFE_EXCEPTION(EKitMDFeDataSetCampoNaoEncontradoException, EKitMDFeDataSetException);
MDFE_EXCEPTION(EKitMDFeDataSetIncluirException, EKitMDFeDataSetException);
MDFE_EXCEPTION(EKitMDFeDataSetEditarException, EKitMDFeDataSetException);
MDFE_EXCEPTION(EKitMDFeDataSetNaoEncontradoException, EKitMDFeDataSetException);

} // namespace mdfe
