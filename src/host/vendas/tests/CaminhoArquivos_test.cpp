// What the program writes on a road: the engines' installation, their settings, the certificate and the logs of a
// document's send lie in the user's data folder, each file its owner's alone, and nothing is written beside the
// executable, whose folder others may read.
#include "host/vendas/tests/CaminhoHost.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"

#include <QDirIterator>

#include <sys/stat.h>

namespace {

class CaminhoArquivos : public CaminhoHost {
protected:
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        // The installation of the program itself, not a test's folder of its own.
        InstalledFolder.clear();
        antes = Conteudo(ExecutableFolder());
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile());
        Sql("UPDATE TALVO_NFE.PARAMETROS SET PORTA_SMTP = :P WHERE CODIGO_EMPRESA = 1", {{"P", smtp.Port()}});
    }

    /// Every file and folder under the folder, with its rights; a link, which has none of its own, is left out.
    static QMap<QString, QFileDevice::Permissions> Conteudo(const QString& pasta)
    {
        QMap<QString, QFileDevice::Permissions> conteudo;
        QDirIterator todos(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (todos.hasNext()) {
            const QFileInfo info(todos.next());
            if (!info.isSymLink())
                conteudo.insert(info.filePath(), QFile::permissions(info.filePath()));
        }
        return conteudo;
    }

    /// Those that a user of the group or another may read, write or enter.
    static QStringList Abertos(const QMap<QString, QFileDevice::Permissions>& conteudo)
    {
        QStringList abertos;
        for (auto i = conteudo.begin(); i != conteudo.end(); ++i)
            if (i.value() & 0x0077)
                abertos << i.key();
        return abertos;
    }

    void TearDown() override { umask(mascara); }

    QMap<QString, QFileDevice::Permissions> antes;
    // The system's usual mask, which leaves what a program makes open to be read by all.
    mode_t mascara = umask(022);
};

} // namespace

TEST_F(CaminhoArquivos, TheInstallationAndASendWriteOnlyInTheDataFolderForItsOwnerAlone)
{
    PreparaRomaneio(*this);
    Fatura(1);
    const QString progresso = Console(1, [&](TF_eDoc_Nativo& console) { user.Click(console.btnEnvia); });
    ASSERT_TRUE(progresso.contains("Autorizado o uso da NF-e")) << progresso.toStdString();

    // The engines were installed and worked in the data folder: settings, certificate, logs of the send.
    const QString instalacao = UserDataFolder() + "programa/";
    for (const char* arquivo : {"nfeConfig.ini", "cteConfig.ini", "mdfeConfig.ini", "certificado.pfx"})
        EXPECT_TRUE(FileExists(instalacao + arquivo)) << arquivo;
    EXPECT_FALSE(ListFiles(instalacao + "Log").isEmpty());
    EXPECT_EQ(SelectValue("SELECT CAMINHO_CERTIFICADO FROM TALVO_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1").AsString(),
              instalacao + "certificado.pfx");

    const auto dados = Conteudo(UserDataFolder());
    EXPECT_GT(dados.size(), 100);
    EXPECT_EQ(Abertos(dados), QStringList());
    EXPECT_EQ(Conteudo(ExecutableFolder()).keys(), antes.keys()) << "nothing new beside the executable";
}
