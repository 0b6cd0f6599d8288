/*
 * Offers TLS on a loopback port with a certificate it has just signed itself, so that a client
 * which checks certificates turns it down. The constructor opens the port and starts one thread,
 * which takes connections one after another up to the given number. The destructor wakes that
 * thread, joins it and then closes the socket.
 */
#include "server/self_signed.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/loopback.h"

namespace trellis::loopback {
namespace {

constexpr long kValidSeconds = 3600;

using Context = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

// A certificate for 127.0.0.1 that signs itself.
Context MakeContext() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Versions count from 0, so 2 means X.509 version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same, as a self-signed certificate needs. The signature comes
    // last because it covers all the fields above.
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    Context context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!key || !context || SSL_CTX_use_certificate(context.get(), certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1) {
        throw std::runtime_error("Cannot make a certificate");
    }
    return context;
}

}  // namespace

// ListenOnLoopback fills port_ before that member's own turn comes, so port_ must have no
// initializer, which would overwrite it.
SelfSignedServer::SelfSignedServer(int connections) : socket_(ListenOnLoopback(port_)) {
    // The capture makes the context on the calling thread, where a failure reaches the caller as
    // an exception.
    acceptor_ = std::thread([this, connections, context = MakeContext()] {
        // A client that has given up closes the line under the handshake's reply, which must not end
        // the whole process.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        for (int served = 0, line = 0;
             served < connections && (line = accept(socket_, nullptr, nullptr)) >= 0; ++served) {
            const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
            SSL_set_fd(tls.get(), line);
            // Fails once the client has refused the certificate.
            SSL_accept(tls.get());
            // SSL_free leaves a descriptor given by SSL_set_fd open, so it is closed here.
            close(line);
        }
    });
}

SelfSignedServer::~SelfSignedServer() {
    // Makes a waiting accept fail, which ends the loop. Closing waits for the join, so that the
    // thread cannot use a descriptor number given out anew.
    shutdown(socket_, SHUT_RDWR);
    acceptor_.join();
    close(socket_);
}

platform::Address SelfSignedServer::Address() const {
    return {"https", "127.0.0.1", port_};
}

}  // namespace trellis::loopback
