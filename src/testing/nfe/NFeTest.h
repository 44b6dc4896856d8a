// An NF-e component that works with a tax authority on this machine, and notes to send it.
#pragma once

#include "componentes/nfe/KitNFe.h"
#include "host/sefaz/SefazLocal.h"
#include "testing/Test.h"

inline const QString CnpjDoEmitente = "11222333000181";
inline const QString SenhaDoCertificado = "s3nha-do-pfx";

/// The key of the note that NotaTx2 writes for a number, issued on that day ("yyyy-mm-dd").
QString ChaveDaNota(int numero, const QString& dia = "2024-05-02");

/// A valid sale in the test environment, of items of 100.00 each. The lines of `extras` are added to the note and those
/// of `extrasDoItem` to each item, where they replace fields of the same name; a dhEmi among `extras` gives the key
/// the month of that issue.
QString NotaTx2(int numero, int itens = 1, const QStringList& extras = {}, const QStringList& extrasDoItem = {});

/// xmllint's verdict on a file, against one of the published schemas.
testing::AssertionResult XmllintAceita(const QString& arquivo, const QString& esquema);
/// xmlsec1's verdict on the file's signature of the element of that name, and on the certificate's issuer.
testing::AssertionResult XmlsecAceita(const QString& arquivo, const QString& elemento);

/// The component is loaded from the settings that the authority installs in the test's folder. Fixtures prepare their
/// test in `Prepara`, which runs only where the published schemas are at hand.
class NFeTest : public testing::Test {
protected:
    void SetUp() final;
    virtual void Prepara() {}

    QString Assinada(const QString& tx2);
    /// Converts, signs and sends a batch, and returns the reply to its receipt.
    QString Emitir(const QString& tx2);
    /// The names of the XML files in the recipient folder.
    QStringList Arquivados() const;

    SefazLocal sefaz{SharedPath("fiscal/schemas/nfe")};
    TKitNFe nfe;
};
