// One libcurl transfer. Internal to the platform.
#pragma once

#include "platform/net/Http.h"

#include <curl/curl.h>

class Transfer {
public:
    Transfer(const QString& url, const char* protocols, const Connection& connection);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return handle; }

    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(handle, option, value);
    }
    void SetText(CURLoption option, const QString& text);
    /// Refuses an item with a line break, which would add a header or a command of its own.
    void SetList(CURLoption option, const QStringList& items);
    void SetBytes(CURLoption option, QByteArray bytes);

    /// Raises ENetworkError.
    void Perform();

private:
    void Secure(const Connection& connection);

    CURL* handle;
    QString host;
    std::vector<curl_slist*> lists;
};
