// One list of keys serves to load a settings file and to save it.
#pragma once

#include "componentes/kit/KitTypes.h"
#include "platform/core/IniFile.h"

class TKitIni {
public:
    enum Sentido { Ler, Gravar };

    TKitIni(TIniFile& arquivo, Sentido sentido, const QString& secao) : arquivo(arquivo), sentido(sentido), secao(secao)
    {}

    bool Lendo() const { return sentido == Ler; }
    TKitIni Secao(const QString& outra) const { return {arquivo, sentido, outra}; }

    /// Reads the key into the variable, or writes the variable to the key.
    void Chave(const QString& nome, QString& valor, const QString& padrao = {}) const;
    void Chave(const QString& nome, int& valor, int padrao) const;
    void Chave(const QString& nome, bool& valor, bool padrao) const;
    /// An absent key leaves the variable as it is.
    void Opcional(const QString& nome, QString& valor) const { Chave(nome, valor, valor); }
    /// Stored in protected form.
    void Segredo(const QString& nome, QString& valor) const;
    /// For a value that is converted or checked: writes `texto`, or hands what was read to `aplicar`.
    void Convertida(const QString& nome, const QString& texto, const QString& padrao,
                    const std::function<void(const QString&)>& aplicar) const;

    /// The keys of the section MAIL; the engine's own reading of the TLS mode, which refuses in its words. They are
    /// read in one order, and written in the order and the spelling of `gravacao` when it is given.
    void Email(TKitEmailSettings& email, const std::function<TUseTLS(const QString&)>& tls = StrToUseTLS,
               const QStringList& gravacao = {}) const;

    TIniFile& arquivo;
    const Sentido sentido;
    const QString secao;
};

/// The settings file that a name stands for: a file, a folder, or nothing for the default in the installation's folder.
QString ResolverArquivoConfig(const QString& nome, const QString& nomePadrao);
