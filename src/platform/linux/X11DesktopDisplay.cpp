// The display modes, the task bar and the compositor check of X11Desktop.
#include "platform/linux/X11Desktop.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>
#include <memory>

#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace {

template <class T>
struct FreeDeleter
{
    void operator()(T* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

// The primary output, else the first connected output that drives a CRTC.
struct Output
{
    xcb_randr_output_t output = 0;
    xcb_randr_crtc_t crtc = 0;
    QList<xcb_randr_mode_t> modes;
};

Output primaryOutput(xcb_connection_t* c, xcb_window_t root, xcb_randr_get_screen_resources_current_reply_t* resources)
{
    Output result;
    Reply<xcb_randr_get_output_primary_reply_t> primary(
        xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, root), nullptr));
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources);
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources);
    QList<xcb_randr_output_t> order;
    if (primary && primary->output)
        order.append(primary->output);
    for (int i = 0; i < count; ++i)
        if (!order.contains(outputs[i]))
            order.append(outputs[i]);
    for (xcb_randr_output_t output : order) {
        Reply<xcb_randr_get_output_info_reply_t> info(xcb_randr_get_output_info_reply(
            c, xcb_randr_get_output_info(c, output, resources->config_timestamp), nullptr));
        if (!info || info->connection != XCB_RANDR_CONNECTION_CONNECTED || !info->crtc)
            continue;
        result.output = output;
        result.crtc = info->crtc;
        const xcb_randr_mode_t* modes = xcb_randr_get_output_info_modes(info.get());
        for (int i = 0; i < xcb_randr_get_output_info_modes_length(info.get()); ++i)
            result.modes.append(modes[i]);
        break;
    }
    return result;
}

int refreshOf(const xcb_randr_mode_info_t& mode)
{
    double lines = mode.vtotal;
    if (mode.mode_flags & XCB_RANDR_MODE_FLAG_DOUBLE_SCAN)
        lines *= 2;
    if (mode.mode_flags & XCB_RANDR_MODE_FLAG_INTERLACE)
        lines /= 2;
    if (!mode.htotal || lines <= 0)
        return 0;
    return int(double(mode.dot_clock) / (double(mode.htotal) * lines) + 0.5);
}

} // namespace

QList<Desktop::DisplayMode> X11Desktop::displayModes() const
{
    QList<DisplayMode> list;
    if (!m_connection)
        return list;
    Reply<xcb_randr_get_screen_resources_current_reply_t> resources(xcb_randr_get_screen_resources_current_reply(
        m_connection, xcb_randr_get_screen_resources_current(m_connection, m_root), nullptr));
    if (!resources)
        return list;
    const Output output = primaryOutput(m_connection, m_root, resources.get());
    const xcb_randr_mode_info_t* infos = xcb_randr_get_screen_resources_current_modes(resources.get());
    const int infoCount = xcb_randr_get_screen_resources_current_modes_length(resources.get());
    const int depth = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root_depth;
    for (xcb_randr_mode_t id : output.modes)
        for (int i = 0; i < infoCount; ++i)
            if (infos[i].id == id)
                list.append({infos[i].width, infos[i].height, depth, refreshOf(infos[i]), id});
    return list;
}

std::optional<Desktop::DisplayMode> X11Desktop::currentDisplayMode() const
{
    if (!m_connection)
        return std::nullopt;
    Reply<xcb_randr_get_screen_resources_current_reply_t> resources(xcb_randr_get_screen_resources_current_reply(
        m_connection, xcb_randr_get_screen_resources_current(m_connection, m_root), nullptr));
    if (!resources)
        return std::nullopt;
    const Output output = primaryOutput(m_connection, m_root, resources.get());
    if (!output.crtc)
        return std::nullopt;
    Reply<xcb_randr_get_crtc_info_reply_t> crtc(xcb_randr_get_crtc_info_reply(
        m_connection, xcb_randr_get_crtc_info(m_connection, output.crtc, resources->config_timestamp), nullptr));
    if (!crtc)
        return std::nullopt;
    const int depth = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root_depth;
    const xcb_randr_mode_info_t* infos = xcb_randr_get_screen_resources_current_modes(resources.get());
    for (int i = 0; i < xcb_randr_get_screen_resources_current_modes_length(resources.get()); ++i)
        if (infos[i].id == crtc->mode)
            return DisplayMode{infos[i].width, infos[i].height, depth, refreshOf(infos[i]), crtc->mode};
    return std::nullopt;
}

bool X11Desktop::setDisplayMode(const DisplayMode& wanted)
{
    if (!m_connection)
        return false;
    // Servers that make modes as they go (Xvnc) may have dropped the mode's id since it was
    // listed: the same size and refresh under another id stands in for it.
    DisplayMode mode = wanted;
    const QList<DisplayMode> listed = displayModes();
    if (!listed.contains(mode)) {
        mode.id = 0;
        for (const DisplayMode& m : listed)
            if (m.width == wanted.width && m.height == wanted.height && (!mode.id || m.refreshRate == wanted.refreshRate))
                mode = m;
    }
    if (!mode.id)
        return false;
    Reply<xcb_randr_get_screen_resources_current_reply_t> resources(xcb_randr_get_screen_resources_current_reply(
        m_connection, xcb_randr_get_screen_resources_current(m_connection, m_root), nullptr));
    if (!resources)
        return false;
    const Output output = primaryOutput(m_connection, m_root, resources.get());
    if (!output.crtc || !output.modes.contains(mode.id))
        return false;
    Reply<xcb_randr_get_crtc_info_reply_t> crtc(xcb_randr_get_crtc_info_reply(
        m_connection, xcb_randr_get_crtc_info(m_connection, output.crtc, resources->config_timestamp), nullptr));
    if (!crtc)
        return false;
    // The connection's setup data keeps the size the screen had at the start: ask for today's.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    Reply<xcb_get_geometry_reply_t> root(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr));
    if (!root)
        return false;
    const int screenW = root->width;
    const int screenH = root->height;
    // The screen keeps its physical size per pixel (the same dots per inch).
    auto screenSize = [&](int w, int h) {
        const int mmW = screen->width_in_pixels ? int(qint64(w) * screen->width_in_millimeters / screen->width_in_pixels) : w / 4;
        const int mmH = screen->height_in_pixels ? int(qint64(h) * screen->height_in_millimeters / screen->height_in_pixels) : h / 4;
        return xcb_randr_set_screen_size_checked(m_connection, m_root, quint16(w), quint16(h), quint32(qMax(1, mmW)),
                                                 quint32(qMax(1, mmH)));
    };
    auto ok = [&](xcb_void_cookie_t cookie) {
        xcb_generic_error_t* error = xcb_request_check(m_connection, cookie);
        const bool fine = !error;
        std::free(error);
        return fine;
    };
    // A larger mode needs the larger screen first; a smaller one shrinks the screen after.
    const bool grow = mode.width > screenW || mode.height > screenH;
    if (grow && !ok(screenSize(qMax(mode.width, screenW), qMax(mode.height, screenH))))
        return false;
    const xcb_randr_output_t outputs[1] = {output.output};
    Reply<xcb_randr_set_crtc_config_reply_t> set(xcb_randr_set_crtc_config_reply(
        m_connection,
        xcb_randr_set_crtc_config(m_connection, output.crtc, XCB_CURRENT_TIME, resources->config_timestamp, 0, 0,
                                  mode.id, crtc->rotation, 1, outputs),
        nullptr));
    if (!set || set->status != XCB_RANDR_SET_CONFIG_SUCCESS)
        return false;
    if (grow || mode.width != screenW || mode.height != screenH)
        ok(screenSize(mode.width, mode.height));
    xcb_flush(m_connection);
    return true;
}

QList<quint32> X11Desktop::dockWindows() const
{
    QList<quint32> docks;
    const xcb_atom_t typeAtom = atom(QByteArrayLiteral("_NET_WM_WINDOW_TYPE"));
    const xcb_atom_t dockAtom = atom(QByteArrayLiteral("_NET_WM_WINDOW_TYPE_DOCK"));
    QList<xcb_window_t> candidates;
    Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, m_root, atom(QByteArrayLiteral("_NET_CLIENT_LIST")), XCB_ATOM_WINDOW, 0, 4096),
        nullptr));
    if (list && list->format == 32) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i)
            candidates.append(ids[i]);
    }
    // Panels that are not managed (override-redirect) are direct children of the root.
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            if (!candidates.contains(children[i]))
                candidates.append(children[i]);
    }
    for (xcb_window_t w : candidates) {
        Reply<xcb_get_property_reply_t> type(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, w, typeAtom, XCB_ATOM_ATOM, 0, 32), nullptr));
        if (!type || type->format != 32)
            continue;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(type.get()));
        for (int i = 0; i < xcb_get_property_value_length(type.get()) / 4; ++i)
            if (atoms[i] == dockAtom) {
                docks.append(w);
                break;
            }
    }
    return docks;
}

void X11Desktop::setTaskBarVisible(bool visible)
{
    if (!m_connection)
        return;
    if (visible) {
        for (quint32 w : std::as_const(m_hiddenDocks))
            xcb_map_window(m_connection, w);
        m_hiddenDocks.clear();
    } else {
        for (quint32 w : dockWindows()) {
            Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, w), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || m_hiddenDocks.contains(w))
                continue;
            xcb_unmap_window(m_connection, w);
            // A client's withdrawal as the window manager expects it (ICCCM 4.1.4).
            xcb_unmap_notify_event_t event = {};
            event.response_type = XCB_UNMAP_NOTIFY;
            event.event = m_root;
            event.window = w;
            xcb_send_event(m_connection, 0, m_root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&event));
            m_hiddenDocks.append(w);
        }
    }
    xcb_flush(m_connection);
}

bool X11Desktop::hasCompositor() const
{
    if (!m_connection)
        return false;
    const xcb_atom_t selection = atom(QByteArrayLiteral("_NET_WM_CM_S") + QByteArray::number(m_screenNumber));
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, selection), nullptr));
    return owner && owner->owner != XCB_NONE;
}
