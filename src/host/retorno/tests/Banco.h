// The road of a payment through the host in the tests: sending it, the bank's answer, and reading that answer back.
#pragma once

#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "host/retorno/U_RetornoPagamentos.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/HostTest.h"

/// Over any fixture of the host's tests.
template <class Base = HostTest>
class PagamentoHost : public Base {
protected:
    /// Sends the payment of that number from the host's list to the folder, and returns the file's path.
    QString Envia(int numero, const QString& pasta)
    {
        ForceDirectories(pasta);
        this->Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
        const QString remessa = pasta + "PG" + FormatDateTime("ddmm", Today()) + "00.REM";
        this->template Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
            this->user.PickRow(form.Grid, {"NUMERO_PAGAMENTO", numero});
            this->user.Expect("Arquivo " + remessa + " gerado !");
            this->user.Click(form.B_Enviar);
            EXPECT_EQ(form.Q_Pagamento["SITUACAO"].AsString(), "E") << "the list shows it sent";
            this->user.Click(form.B_Sair);
        });
        return remessa;
    }

    /// Writes beside a CNAB240 payment file what the bank sends back when it paid the whole of it today: the header
    /// marked as a return, the day and the amount of each credit, and occurrence "00" on every detail. Returns the
    /// return's path.
    static QString RespondePago(const QString& remessa)
    {
        QStringList linhas = ReadTextFile(remessa).split("\r\n");
        const QString hoje = FormatDateTime("ddmmyyyy", Today());
        for (QString& linha : linhas) {
            const QString tipo = linha.mid(7, 1);
            if (tipo == "0")
                linha.replace(142, 1, "2");
            if (tipo != "3")
                continue;
            if (linha.mid(13, 1) == "A")
                linha.replace(154, 8, hoje).replace(162, 15, linha.mid(119, 15));
            linha.replace(230, 10, QString("00").leftJustified(10));
        }
        const QString retorno = ChangeFileExt(remessa, ".RET");
        WriteTextFile(retorno, linhas.join("\r\n"));
        return retorno;
    }

    /// Opens the host's return screen, reads the file with that bank's reader, and leaves the rest to the script.
    void LeRetorno(const QString& banco, const QString& arquivo, std::function<void(TF_RetornoPagamentos&)> script)
    {
        this->template Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
            this->user.Pick(form.C_Banco, banco);
            this->user.TypeAndLeave(form.Edit2, arquivo);
            this->user.Click(form.B_Ler);
            script(form);
            this->user.Close(form);
        });
    }
};

using PagamentoHostTest = PagamentoHost<>;
