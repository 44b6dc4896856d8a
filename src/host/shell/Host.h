// A user's time in the reference host: one session, and both libraries working on it.
#pragma once

#include "host/shell/Plugin.h"
#include "platform/core/Event.h"
#include "platform/data/Session.h"
#include "platform/print/RDprint.h"

#include <vector>

/// What the host hands over. The password is not among it: a library asks the session itself for another connection.
struct HostLogin {
    QString server;
    QString user;
    qint64 company = 1;
    int language = 1;
};

class Host {
public:
    /// The host's own queries run on the session too. Raises when the user may not work in that company.
    Host(std::unique_ptr<Session> session, const HostLogin& login);
    /// Frees the host's forms before the libraries go.
    ~Host() noexcept;

    /// For the host's own forms; raises when nobody is logged in.
    static Host& Current();

    const HostLogin& Login() const { return login; }
    const QString& CompanyName() const { return companyName; }

    /// Writes the hand-over rows and calls DBSync, which takes them.
    void Connect(const Plugin& library);

private:
    const std::unique_ptr<Session> session;
    const HostLogin login;
    QString companyName;
    const Finally disconnect;

public:
    const Plugin Varnok{"Varnok"};
    const Plugin Felmar{"Felmar"};
};

/// Runs Varnok's print `impressao` (an export's name) for the keys, which stand under key 0 of TALVO.CLAUSULA_IN for
/// the print's time only. A print that ends silently (handed to another form, or stopped after saying why) has ended.
void ImprimeChaves(const QString& impressao, const std::vector<Variant>& chaves, TComponent& dono, TRDprint& rd);
