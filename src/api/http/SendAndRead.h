#pragma once

#include "api/http/HttpClient.h"
#include "api/http/HttpRequest.h"
#include "api/http/HttpResponse.h"

#include <QtCore/QFuture>

#include <type_traits>
#include <utility>

namespace zt {

// One call of the service: sends the request and turns its answer into the call's result with
// read, on the thread that answered. read sees only answers (every status below 500); what the
// client fails with (no answer, 500 and more, a time-out) fails the future as it is, and so
// does whatever read throws (a refusal in the envelope, a shape failure). A read that returns
// nothing makes a QFuture<void>.
template <class Read>
auto sendAndRead(HttpClient& client, HttpRequest request, Read read)
    -> QFuture<std::invoke_result_t<const Read&, const HttpResponse&>>
{
    return client.send(std::move(request)).then([read = std::move(read)](HttpResponse response) {
        return read(response);
    });
}

} // namespace zt
