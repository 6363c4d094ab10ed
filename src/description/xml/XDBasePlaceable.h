// Mix-in of placed elements: the int attributes "xpos", "ypos", "breite" and
// "hoehe" (0 and unset by default), bound on the owning element.
//
// Contract: constructed by the owning tag class after its XMLConfigObject
// part, with the owner's address.
#pragma once

class XMLConfigObject;

class XDBasePlaceable {
public:
    explicit XDBasePlaceable(XMLConfigObject* owner);
    virtual ~XDBasePlaceable();

    int getXpos() const { return m_xpos; }
    bool isXposSet() const { return m_xposSet; }
    int getYpos() const { return m_ypos; }
    bool isYposSet() const { return m_yposSet; }
    int getBreite() const { return m_breite; }
    bool isBreiteSet() const { return m_breiteSet; }
    int getHoehe() const { return m_hoehe; }
    bool isHoeheSet() const { return m_hoeheSet; }

protected:
    int m_xpos;
    bool m_xposSet;
    int m_ypos;
    bool m_yposSet;
    int m_breite;
    bool m_breiteSet;
    int m_hoehe;
    bool m_hoeheSet;

private:
    XDBasePlaceable(const XDBasePlaceable&) = delete;
    XDBasePlaceable& operator=(const XDBasePlaceable&) = delete;
};
