/*
 * Builds the header text of a request from the caller's own lines. Each standard line not found is
 * appended after them, and a POST with a body also gets its content type and length.
 */
#include "app/remote/http_request_headers.h"

#include "runtime/text.h"

namespace {

const char kAcceptLine[] =
    "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n";

bool HasLine(const std::string& headers, const char* name)
{
    return TextFindNoCase(headers, name) > 0;
}

}  // namespace

bool MethodSendsBody(const std::string& method)
{
    return TextToUpper(method) == "POST";
}

bool CompleteRequestHeaders(const std::string& extraHeaders, const std::string& address,
                            const std::string& method, size_t bodyLength, std::string& headers)
{
    const std::string upper = TextToUpper(method);
    // An empty method passes as a GET.
    if (!upper.empty() && upper != "GET" && upper != "POST")
        return false;
    std::string lines = extraHeaders;
    if (!HasLine(lines, "Accept: "))
        lines += kAcceptLine;
    if (!HasLine(lines, "Referer: "))
        lines += "Referer: " + address + "\r\n";
    if (!HasLine(lines, "Accept-Language: "))
        lines += "Accept-Language: zh-cn\r\n";
    if (MethodSendsBody(method) && bodyLength > 0) {
        if (!HasLine(lines, "Content-Type: "))
            lines += "Content-Type: application/x-www-form-urlencoded\r\n";
        // For example, a 6-byte body such as "AC=40A" adds "Content-Length: 6\r\n".
        lines += "Content-Length: " + IntToText(static_cast<long long>(bodyLength)) + "\r\n";
    }
    // Headers is written only on success, so a rejected method leaves it as it was.
    headers = lines;
    return true;
}
