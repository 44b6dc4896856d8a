// The errors of the CT-e engine. Its central classes leave a line in "cte_exception.log", or in
// "cteeventos_exception.log" for the events, in the folder that the raiser names; a folder that is missing gets
// nothing.
#pragma once

#include "componentes/kit/KitException.h"

namespace cte {

/// Raised by the log itself, when its line cannot be written; it logs nothing, so a failing log cannot loop.
class EKitCTeBaseException : public Exception {
public:
    using Exception::Exception;
};

// The line is logged while the object is built, not when it is thrown: both public constructors
// delegate to the protected one, which does the writing. Building one without throwing it
// therefore leaves a line too. When the write fails, an EKitCTeBaseException leaves the
// constructor in place of this type, so a handler that must see both outcomes has to catch the
// base.
class EKitCTeException : public EKitCTeBaseException {
public:
    /// An empty folder is the program's.
    EKitCTeException(const QString& message, const QString& logFolder, const char* className = "EKitCTeException")
        : EKitCTeException(message, logFolder, className, "cte_exception.log")
    {}
    /// The message was formatted from its arguments; it is logged the same way.
    EKitCTeException(KitCreateFmt, const QString& message, const QString& logFolder,
                     const char* className = "EKitCTeException")
        : EKitCTeException(message, logFolder, className, "cte_exception.log")
    {}

protected:
    // The file name has no default here, which keeps the four-argument call apart from the public
    // ones. Being protected, it leaves the choice of log to derived classes.
    EKitCTeException(const QString& message, const QString& logFolder, const char* className, const char* logFile);
};

// Deriving from EKitCTeException means that a handler for that type catches the events' errors as
// well, so a handler for this one has to stand before it.
struct EKitCTeEventosException : EKitCTeException {
    // Calls the protected constructor directly. Going through the public one would put the line in
    // "cte_exception.log" instead.
    EKitCTeEventosException(const QString& message, const QString& logFolder,
                            const char* className = "EKitCTeEventosException")
        : EKitCTeException(message, logFolder, className, "cteeventos_exception.log")
    {}
    // The tag has no name and only selects the overload: a "%s" still in the message is not filled
    // here.
    EKitCTeEventosException(KitCreateFmt, const QString& message, const QString& logFolder,
                            const char* className = "EKitCTeEventosException")
        : EKitCTeException(message, logFolder, className, "cteeventos_exception.log")
    {}
};

// Declares a type with the two constructors that Base must also offer. #Name turns the type's own
// name into text and passes it up through Base, replacing Base's default, so the line is built
// with the name of the derived type. The semicolon is left to each use.
#define CTE_EXCEPTION(Name, Base)                                                                                      \
    struct Name : Base {                                                                                               \
        Name(const QString& message, const QString& logFolder, const char* className = #Name)                          \
            : Base(message, logFolder, className)                                                                      \
        {}                                                                                                             \
        Name(KitCreateFmt, const QString& message, const QString& logFolder, const char* className = #Name)            \
            : Base(message, logFolder, className)                                                                      \
        {}                                                                                                             \
    }

// The second argument decides the log: this group goes to "cte_exception.log". The types are
// siblings, so catching one does not catch another.
CTE_EXCEPTION(EKitCTeAddressException, EKitCTeException);
CTE_EXCEPTION(EKitCTeCheckParams, EKitCTeException);
CTE_EXCEPTION(EKitCTeMaxSizeException, EKitCTeException);
CTE_EXCEPTION(EKitChaveCTeException, EKitCTeException);
CTE_EXCEPTION(EKitCTeXmlTomadorServico, EKitCTeException);
CTE_EXCEPTION(EKitCTeVersaoManualException, EKitCTeException);
CTE_EXCEPTION(EKitCTeEnvioEmail, EKitCTeException);
CTE_EXCEPTION(EKitCTeFileNotFoundException, EKitCTeException);
CTE_EXCEPTION(EKitCTeDataSetError, EKitCTeException);
// Not derived from EKitCTeDataSetError, so a handler for that one does not see it.
CTE_EXCEPTION(EKitCTeDataSetNaoEncontradoException, EKitCTeException);
CTE_EXCEPTION(EKitCTeDataSetXMLConvertException, EKitCTeException);
CTE_EXCEPTION(EKitCTeNotaCanceladaDestinatario, EKitCTeException);
CTE_EXCEPTION(EKitCTeLoadLogCancelamento, EKitCTeException);
CTE_EXCEPTION(EKitCTeDuplicidadeCTeLote, EKitCTeException);
CTE_EXCEPTION(EKitCTeSchemaValidationException, EKitCTeException);
CTE_EXCEPTION(EKitCTeModoOperacaoException, EKitCTeException);
CTE_EXCEPTION(EKitCTeDirNotFoundException, EKitCTeException);
CTE_EXCEPTION(EKitCTeConfigINIException, EKitCTeException);
CTE_EXCEPTION(EKitCTeTemplateNotFoundException, EKitCTeException);
CTE_EXCEPTION(EKitCTeCertStoreException, EKitCTeException);
CTE_EXCEPTION(EKitCTeSignatureException, EKitCTeException);
CTE_EXCEPTION(EKitCTeLogException, EKitCTeException);
CTE_EXCEPTION(EKitCTeSchemaNotFoundException, EKitCTeException);
CTE_EXCEPTION(EKitCteDescompactarXMLException, EKitCTeException);
CTE_EXCEPTION(EKitCteObterNotaIDException, EKitCTeException);
CTE_EXCEPTION(EKitCTeDeprecatedException, EKitCTeException);
CTE_EXCEPTION(EKitCTeAutoUpdaterException, EKitCTeException);
CTE_EXCEPTION(EKitDataSetException, EKitCTeException);
CTE_EXCEPTION(EKitCTeReportException, EKitCTeException);
CTE_EXCEPTION(EKitCTeQuebraDeLinhaException, EKitCTeException);
CTE_EXCEPTION(EKitCTeEpecException, EKitCTeException);

// From here on the base is the events' one: raising EKitCTeCCeException, for example, hands that
// name to a line in "cteeventos_exception.log". EKitCTeEpecException above still goes to the other
// log.
CTE_EXCEPTION(EKitEventoFileNotFoundException, EKitCTeEventosException);
CTE_EXCEPTION(EKitCTeEventosCNPJCPFInvalidException, EKitCTeEventosException);
CTE_EXCEPTION(EKitCTeEventosTpEmisInvalidException, EKitCTeEventosException);
CTE_EXCEPTION(EKitCTeEventosLoteEPECException, EKitCTeEventosException);
CTE_EXCEPTION(EKitCTeAssinarEventoException, EKitCTeEventosException);
CTE_EXCEPTION(EKitCTeCCeException, EKitCTeEventosException);
CTE_EXCEPTION(EKitCTeXMLInvalidoException, EKitCTeEventosException);
CTE_EXCEPTION(EKitCTeChecaCertificadoException, EKitCTeEventosException);

} // namespace cte
